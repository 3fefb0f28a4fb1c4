#pragma once
// The frame the three rules editors share (the class, creature class and race editors): a single
// tool window (shell/ToolWindow) that holds one rules file in its controls and asks about saving
// every time it is closed (shell/DocumentWindow), with
//   - the save routine of every kind (SaveValidation) for the name and the "Standard"/"User" choice
//     the window shows, run by the Save button and by the close prompt's "Save";
//   - the close prompt: with Save enabled "Do you wish to save this ... File?" (Save closes the
//     window only when the file was written; Cancel keeps it; Don't Save closes it), with Save
//     disabled the "not a VALID ... file" question (only Don't Save closes the window); after a
//     Don't Save no later close asks again (DontSave);
//   - the save hint: while the pointer rests on the disabled Save button the hint text shows what
//     is missing; leaving the button, or pressing it, hides the hint;
//   - the window's controls as a record (Record()), on which the file readers and the writer of the
//     kind work, so that every value a reader sets runs the control's own handler;
//   - the whole-file load: the open-file dialog, the "Standard"/"User" choice set from where the
//     file belongs (so that saving a loaded shipped file rewrites it rather than clashing with it),
//     the name field set to the file's name, then the kind's readers; a choice that cannot be read
//     (a folder, pipe or device, a file too large or that the user may not read) is refused with a
//     message saying why, and a file of another kind with the editor's invalid-file message by the
//     editors that test the kind;
//   - the section loads: each small "Load" button is a row {button, section reader} (SectionLoad)
//     that runs its reader on the lines of any file the user picks (EditorFiles::LoadFrom); a
//     button that does more than that calls LoadSection from its own handler;
//   - the folder the Load buttons' open-file dialogs open in (LoadFolder);
//   - ending the edit in progress in a control (ClearFocus) before code changes what it edits.
// The texts, the control names and which controls enable Save stay with each editor (Editor).
//
// An editor derives from it, builds its controls, calls ConnectEditor() with its section loads
// and its own Connect, makes its panels (editors/common/SkillMarksPanel.h, SpecialAbilitiesPanel.h)
// and opens:
//
//     constexpr RulesEditorWindow::SectionLoad kSectionLoads[] = {
//         {"LoadHDsizeButton", &CreatureClassFile::ReadHDsizeChart},
//         {"LoadSkills", &CreatureClassFile::ReadSkills},
//     };
//     CustomCreatureClassWindow::CustomCreatureClassWindow() : RulesEditorWindow(kFrame, kEditor) {
//         Table().Build(...);
//         ConnectEditor(kSectionLoads);
//         Connect(this, kHandlers);
//         m_skills = new SkillMarksPanel(this, Table());
//         Open();
//     }
//
// and gives the file's lines (WriteFile) and its format's section markers (Markers).
#include "editors/common/SaveValidation.h"
#include "platform/ControlTable.h"
#include "rulesdata/Sections.h"
#include "shell/DocumentWindow.h"
#include "shell/ToolWindow.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class ControlRecord;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class RulesEditorWindow : public ToolWindow, public DocumentWindow {
    Q_OBJECT
public:
    // What one editor's frame says and which of its controls it works with.
    struct Editor {
        SaveValidation::FileKind file;
        const char* saveQuestion;    // "Do you wish to save this Class File?"
        const char* invalidQuestion; // "This is not a VALID class file. Click Save to return to ..."
        const char* invalidFile;     // "Invalid Class File!": a whole-file load refuses the file chosen
        const char* nameEdit;        // the name field, which is also the file's name
        const char* saveButton;
        const char* saveHint;        // hidden text shown over the disabled Save button
        // The lists the file writes row by row, with their separators (the format's table): the
        // lists refuse them in their cells, and a save refuses a cell holding one.
        const SeparatorTable& (*lists)();
    };

    // A reader of one section of the kind's files (rulesdata), working on the window's record.
    using SectionReader = void (*)(ControlRecord& record, const QStringList& lines);
    // A "Load" button that fills one group of values from any file the user picks.
    struct SectionLoad {
        const char* button;
        SectionReader read;
    };

    ~RulesEditorWindow() override;

    // Set by "Don't Save" in the close prompt; while set, a close asks nothing.
    bool DontSave = false;

    // Saves the file through SaveValidation; true when it was written.
    bool PressSaveButton();

    // The window's controls as a record.
    ControlRecord& Record();

    // The folder the Load buttons' open-file dialogs open in: the kind's folder that the
    // "Standard"/"User" choice names, or the standard folder while the user folder is missing or
    // holds nothing yet.
    QString LoadFolder() const;

    // Ends the edit in progress in any of the window's controls (a list cell or field being typed
    // into), so that what it holds is taken before code changes the controls.
    void ClearFocus();

    void SaveButton_Action();
    void SaveButton_MouseEnter();
    void SaveButton_MouseExit();
    // The click of every section load button (`button`): its reader on a file the user picks.
    void SectionLoad_Action(QWidget* button);

protected:
    RulesEditorWindow(const Frame& frame, const Editor& editor);

    // Binds the name field, Save button, hint and the "Standard"/"User" radios (StandardDataFile,
    // UserDataFile), connects the Save button's rows and one click row per section load (rows
    // kept in static storage), and has the lists of the file's table refuse its separators. Call
    // once the controls are built.
    void ConnectEditor(std::span<const SectionLoad> loads = {});
    // Cuts a panel's connections to the controls before the window goes (panels are children of
    // the window, deleted after its controls have raised their last signals).
    void Adopt(QObject* panel);

    // The whole-file load: the open-file dialog; unless it is cancelled, the "Standard"/"User"
    // choice is set from the file's place (ChooseFolderOf), the name field takes the file's name
    // (its own handler runs) and `read` takes the file's lines. Whatever regular file is chosen is
    // read; anything else (a folder, pipe or device, a file the user may not read) is refused by the
    // dialog (EditorFiles::ChooseTextFile) with a message saying why, and changes nothing. True when
    // a file was read.
    bool LoadWholeFile(const std::function<void(const QStringList& lines)>& read);
    // The message of a whole-file load that refuses a file chosen that is of another kind.
    void TellInvalidFile();
    // Runs `read` on the lines of a file the user picks; the window is unchanged when the dialog is
    // cancelled. True when a file was picked.
    bool LoadSection(SectionReader read);
    // Sets the "Standard"/"User" choice for a file loaded whole from `path`, as the three editors
    // agree: the folder of the kind it lies in, else the one holding a file of its name
    // (EditorFiles::PlaceOf); "User" for a file that belongs to neither, which a save then adds to
    // the user's own files.
    void ChooseFolderOf(const QString& path);

    // The file as `record` (the editor's controls, as the file will hold them) gives it, and the
    // format's section markers.
    virtual Sections::Writer WriteFile(const ControlRecord& record) = 0;
    virtual std::span<const QStringView> Markers() const = 0;

    bool Event_CancelClose(bool appQuitting) override;
    Question UnsavedQuestion() override;
    bool IsAnswered() const override { return DontSave; }
    void SetAnswered(bool answered) override { DontSave = answered; }

    QLineEdit* NameEdit = nullptr;
    QPushButton* SaveButton = nullptr;
    QLabel* SaveHint = nullptr;
    QRadioButton* StandardDataFile = nullptr;
    QRadioButton* UserDataFile = nullptr;

private:
    const Editor& m_editor;
    std::span<const SectionLoad> m_loads;
    std::vector<ControlTable::Handler<RulesEditorWindow>> m_rows;
    std::vector<QObject*> m_panels;
    std::unique_ptr<ControlRecord> m_record;
};
