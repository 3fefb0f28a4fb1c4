/*
 * Runs the shared part of a rules editor: it wires the Save button and the section loads, hands
 * saves to SaveValidation and file choices to EditorFiles, and supplies the question asked on
 * closing. ConnectEditor must run first, since saving, the hint and the folder choice use the
 * control pointers it fills. Section readers and saves work on the one record that Record() makes.
 * The Save button and the close prompt both go through PressSaveButton, whose result tells the
 * prompt whether the file was written.
 */
#include "editors/common/RulesEditorWindow.h"

#include "core/Paths.h"
#include "editors/common/EditorFiles.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/WindowRecord.h"
#include "rulesdata/RulesFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Only a reference to `editor` is kept, so it must outlive the window.
RulesEditorWindow::RulesEditorWindow(const Frame& frame, const Editor& editor) : ToolWindow(frame), m_editor(editor) {}

RulesEditorWindow::~RulesEditorWindow()
{
    // Must happen in this body: the QObject base deletes the child controls and panels only after
    // this class's members are gone.
    for (QObject* panel : m_panels)
        Table().Disconnect(panel);
}

void RulesEditorWindow::ConnectEditor(std::span<const SectionLoad> loads)
{
    using namespace ControlTable;
    NameEdit = Table().Find<QLineEdit>(m_editor.nameEdit);
    SaveButton = Table().Find<QPushButton>(m_editor.saveButton);
    SaveHint = Table().Find<QLabel>(m_editor.saveHint);
    Table().Bind(StandardDataFile, "StandardDataFile");
    Table().Bind(UserDataFile, "UserDataFile");
    using W = RulesEditorWindow;
    m_rows = {
        OnClick(m_editor.saveButton, &W::SaveButton_Action),
        OnMouseEnter(m_editor.saveButton, &W::SaveButton_MouseEnter),
        OnMouseExit(m_editor.saveButton, &W::SaveButton_MouseExit),
    };
    ListBox::RefuseSeparators(this, m_editor.lists());
    // The span does not copy its rows: the caller's array must last as long as the window, because
    // each click searches it again.
    m_loads = loads;
    for (const SectionLoad& load : loads)
        m_rows.push_back(OnClick(load.button, &W::SectionLoad_Action));
    // Taken after the last push_back, because a growing vector may move its rows.
    Connect(this, std::span<const Handler<W>>(m_rows));
}

void RulesEditorWindow::Adopt(QObject* panel)
{
    m_panels.push_back(panel);
}

ControlRecord& RulesEditorWindow::Record()
{
    if (!m_record)
        m_record = std::make_unique<WindowRecord>(this);
    return *m_record;
}

bool RulesEditorWindow::PressSaveButton()
{
    // `write` may be given a fitted record rather than Record() itself, so WriteFile has to take
    // its values from its argument.
    const SaveValidation::Request request{
        .kind = m_editor.file,
        .name = NameEdit->text(),
        .userFolder = UserDataFile->isChecked(),
        .record = Record(),
        .write = [this](const ControlRecord& record) { return WriteFile(record); },
        .markers = Markers(),
        .lists = m_editor.lists(),
        .owner = this,
    };
    return SaveValidation::Save(request);
}

void RulesEditorWindow::SaveButton_Action()
{
    SaveHint->hide();
    // The editor stays open whatever the save came to.
    PressSaveButton();
}

void RulesEditorWindow::SaveButton_MouseEnter()
{
    if (!SaveButton->isEnabled())
        SaveHint->show();
}

void RulesEditorWindow::SaveButton_MouseExit()
{
    SaveHint->hide();
}

void RulesEditorWindow::SectionLoad_Action(QWidget* button)
{
    const QString name = button->objectName();
    for (const SectionLoad& load : m_loads)
        if (name == QLatin1String(load.button)) {
            LoadSection(load.read);
            return;
        }
}

bool RulesEditorWindow::LoadSection(SectionReader read)
{
    return EditorFiles::LoadFrom(this, [this, read](const QStringList& lines) { read(Record(), lines); });
}

void RulesEditorWindow::ClearFocus()
{
    ControlTable::EndEdit(this);
}

QString RulesEditorWindow::LoadFolder() const
{
    const QString user = Paths::Native(RulesFile::UserFolder(m_editor.file.kind));
    // A missing folder counts as empty, and so does one with only hidden files, since the filter
    // leaves out QDir::Hidden.
    if (UserDataFile->isChecked() && !QDir(user).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
        return user;
    return Paths::Native(RulesFile::StandardFolder(m_editor.file.kind));
}

void RulesEditorWindow::ChooseFolderOf(const QString& path)
{
    const bool standard = EditorFiles::PlaceOf(m_editor.file.kind, path) == RulesFile::Place::Standard;
    (standard ? StandardDataFile : UserDataFile)->setChecked(true);
}

bool RulesEditorWindow::LoadWholeFile(const std::function<void(const QStringList& lines)>& read)
{
    const EditorFiles::ChosenFile chosen = EditorFiles::ChooseTextFile(this);
    // Only the path tells a cancel or refusal: an empty file still has one, so it goes on and
    // `read` gets no lines.
    if (chosen.path.isEmpty())
        return false;
    ChooseFolderOf(chosen.path);
    NameEdit->setText(QFileInfo(chosen.path).fileName());
    read(chosen.lines);
    return true;
}

void RulesEditorWindow::TellInvalidFile()
{
    MsgBox(QString::fromLatin1(m_editor.invalidFile), this);
}

DocumentWindow::Question RulesEditorWindow::UnsavedQuestion()
{
    // Asked at every close, whether or not anything changed since the last save or load. The
    // window closes only on "Don't Save" or once the file was really written: a refused,
    // cancelled, declined or failed save keeps it open with every edit.
    const bool valid = SaveButton->isEnabled();
    // `valid` is fixed when the question is built, so the button's wording and its effect agree:
    // with Save disabled the callback returns false without trying to save.
    return {QString::fromLatin1(valid ? m_editor.saveQuestion : m_editor.invalidQuestion),
            [this, valid] { return valid && PressSaveButton(); }};
}

bool RulesEditorWindow::Event_CancelClose(bool /*appQuitting*/)
{
    return KeepOpenAfterAsking(nullptr);
}
