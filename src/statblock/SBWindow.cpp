#include "statblock/SBWindow.h"

#include "core/EasyPrefs.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/PageSettings.h"
#include "platform/PrintSurface.h"
#include "platform/StyledTextStuff.h"
#include "platform/TextArea.h"
#include "platform/UserFiles.h"
#include "shell/App.h"
#include "shell/CharacterWindow.h"
#include "shell/WindowFactory.h"
#include "statblock/StatBlockOutput.h"

#include <QComboBox>
#include <QLabel>
#include <QPageLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
using namespace ControlTable;

constexpr int kDesignWidth = 580;
constexpr int kDesignHeight = 403;
// The field's margins at both sides and what the frame adds: the field is 18 wider than the
// printable width.
constexpr int kWidthBeyondPrintable = 18 + 40;

const ToolWindow::Frame kFrame = {
    .title = "Stat Block Text Output",
    .design = {kDesignWidth, kDesignHeight},
    .minimum = {575, 100},
    .maximum = {32000, 32000},
    .usualSize = 9,
    .placement = ToolWindow::Placement::AtTop,
};

constexpr std::int32_t kNoteGrey = 0x6C6C6C;

// BEGIN layout
// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent, color
constexpr Row kControls[] = {
    {"SBEdit", Kind::TextArea, 0, 20, 49, 540, 334, "", 10, ReadOnly, kLTRB},
    {"StaticText2", Kind::Label, 0, 20, 383, 540, 20,
     "See https://www.d20srd.org for more information about stat block styles", 9, 0, kLRB, kNoIndex, nullptr,
     kNoteGrey},
    {"SaveButton", Kind::BevelButton, 0, 388, 14, 80, 22, "Save As", 12, 0, kTR},
    {"PrintButton", Kind::BevelButton, 0, 480, 14, 80, 22, "Print", 12, 0, kTR},
    {"FormatPU", Kind::PopupMenu, 0, 117, 14, 170, 20, "Magazine", 9},
    {"StaticText1", Kind::Label, 0, 20, 14, 85, 20, " Stat Block Format:", 9},
};
// END layout

constexpr Handler<SBWindow> kHandlers[] = {
    OnClick("SaveButton", &SBWindow::SaveButton_Action),
    OnClick("PrintButton", &SBWindow::PrintButton_Action),
    OnChange("FormatPU", &SBWindow::FormatPU_Change),
};

const QString kClosePrompt = u"Would you like to save this to a file before closing?"_s;

// Missing class files told by name in one action; more are counted in one last message.
constexpr qsizetype kMostMissingTold = 5;

} // namespace

// One user action writing blocks. Nested actions (a style change inside a command) belong to the
// outermost, which tells the missing class files when it ends.
class SBWindow::Action {
public:
    explicit Action(SBWindow& w) : m_w(w)
    {
        if (m_w.m_actionDepth++ == 0) {
            m_w.m_missingClasses.clear();
            m_w.m_actionStart = m_w.SBEdit->document()->characterCount() - 1;
        }
    }
    ~Action()
    {
        if (--m_w.m_actionDepth > 0)
            return;
        m_w.ShowFrom(m_w.m_actionStart);
        const QStringList missing = std::exchange(m_w.m_missingClasses, {});
        m_w.m_missingSet.clear();
        // A sheet naming thousands of classes that have no file (a damaged file) is told about the
        // first few and how many more there are, not in a message for each. The window may close
        // while a message waits; the rest are not shown within it then.
        const QPointer<SBWindow> alive(&m_w);
        for (qsizetype i = 0; i < missing.size() && i < kMostMissingTold && alive; ++i)
            MsgBox(HitDieTable::MissingClassMessage(missing[i]), &m_w);
        if (missing.size() > kMostMissingTold && alive)
            MsgBox(u"The class files of %1 more classes could not be located either."_s.arg(missing.size()
                                                                                            - kMostMissingTold),
                   &m_w);
    }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

private:
    SBWindow& m_w;
};

SBWindow::SBWindow() : ToolWindow(kFrame)
{
    Table().Build(kControls);
    Table().Bind(SBEdit, "SBEdit");
    Table().Bind(StaticText2, "StaticText2");
    Table().Bind(SaveButton, "SaveButton");
    Table().Bind(PrintButton, "PrintButton");
    Table().Bind(FormatPU, "FormatPU");
    // The first style is selected on every opening; the choice is never remembered.
    for (StatBlock::Style s : {StatBlock::Style::Undead, StatBlock::Style::QZStandard})
        FormatPU->addItem(StatBlock::StyleName(s));
    FormatPU->setCurrentIndex(0);
    SBEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    SBEdit->setUndoRedoEnabled(false);
    // The field keeps one width, whatever it holds: a scroll bar that came and went would move the
    // places where the standard style's lines were broken.
    SBEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Connect(this, kHandlers);
    Open();
}

void SBWindow::Event_Open()
{
    // The page setup the shell's Page Setup stored, else a new one's.
    const QString fresh = PageSettings::ToText(PageSettings::FromText(QString()));
    const QString stored = EasyPrefs::GetPrefString(u"PrinterSettings"_s, fresh);
    PrintSettings = stored.isEmpty() ? fresh : stored;
    // The window as wide as the printable width and the field's margins, so a block reads as it prints.
    const int printable = qRound(PageSettings::FromText(PrintSettings).paintRect(QPageLayout::Point).width());
    resize(printable <= 0 ? kDesignWidth : printable + kWidthBeyondPrintable, height());
    move(x(), kWindowTop);
    m_spells.PopulateSpellLists();
    m_spells.PopulateDomainSpellsLists();
}

StatBlock::Style SBWindow::SelectedStyle() const
{
    switch (FormatPU->currentIndex()) {
    case 1:
        return StatBlock::Style::Undead;
    case 2:
        return StatBlock::Style::QZStandard;
    default:
        return StatBlock::Style::Magazine;
    }
}

CharacterWindow* SBWindow::SingleCharacter() const
{
    return m_singleWindow ? m_single : nullptr;
}

void SBWindow::MakeStatBlocks(bool allCharacters, const QList<CharacterWindow*>& sheets)
{
    const Action action(*this);
    AllCharacters = allCharacters;
    for (CharacterWindow* sheet : sheets)
        GenerateStatBlock(sheet);
}

void SBWindow::GenerateStatBlock(CharacterWindow* sheet)
{
    if (!sheet)
        return;
    const Action action(*this);
    m_single = sheet;
    m_singleWindow = sheet->Window();
    const ControlRecord& record = sheet->Record();
    for (const QString& className : m_hitDice.PopulateHDList(record))
        if (!m_missingSet.contains(className)) {
            m_missingSet.insert(className);
            m_missingClasses << className;
        }

    StyledText block;
    switch (SelectedStyle()) {
    case StatBlock::Style::Magazine:
        StatBlock::GenerateStyledBlock(record, StatBlock::StyleWord::Magazine, m_hitDice, m_spells, block);
        break;
    case StatBlock::Style::Undead:
        StatBlock::GenerateStyledBlock(record, StatBlock::StyleWord::UndeadMage, m_hitDice, m_spells, block);
        break;
    case StatBlock::Style::QZStandard: {
        // Plain lines, broken where the field would wrap them, so the block keeps its shape in a
        // file or on paper.
        const QTextDocument* shown = SBEdit->document();
        const qreal width = SBEdit->viewport()->width();
        block.Append(StatBlock::ConvertSoftWrapToHard(m_text.LastLine(), StatBlock::FormatQZ(record),
                                                      shown->defaultFont(), width, shown->documentMargin(),
                                                      SBEdit->wordWrapMode()),
                     RunStyle::Plain);
        break;
    }
    }
    Append(block);
}

void SBWindow::FormatPU_Change()
{
    const Action action(*this);
    Clear();
    if (!AllCharacters) {
        // A sheet closed since its block was made has nothing left to read.
        if (CharacterWindow* sheet = SingleCharacter())
            GenerateStatBlock(sheet);
        return;
    }
    for (CharacterWindow* sheet : OpenSheets())
        GenerateStatBlock(sheet);
}

QList<CharacterWindow*> SBWindow::OpenSheets() const
{
    QList<CharacterWindow*> sheets;
    for (QWidget* w : App::Windows())
        if (CharacterWindow* sheet = CharacterWindow::FromWindow(w))
            sheets.append(sheet);
    return sheets;
}

void SBWindow::Append(const StyledText& more)
{
    // One edit of the field for the whole block, at its end: laid out once, not once per run.
    QTextCursor end(SBEdit->document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    for (const Run& run : more.Runs())
        StyledTextStuff::AddStyledText(end, run.text, StyleName(run.style));
    end.endEditBlock();
    SBEdit->setTextCursor(end);
    m_text.Append(more);
}

void SBWindow::Clear()
{
    m_text.Clear();
    SBEdit->clear();
    SBEdit->setCurrentCharFormat(QTextCharFormat());
    m_actionStart = 0;
}

void SBWindow::ShowFrom(int position)
{
    // The field shows its end (the last block appended); going back up to the position brings it
    // to the top of the field.
    QTextCursor at(SBEdit->document());
    at.setPosition(qBound(0, position, SBEdit->document()->characterCount() - 1));
    SBEdit->setTextCursor(at);
    if (position <= 0)
        SBEdit->verticalScrollBar()->setValue(0);
}

void SBWindow::SaveButton_Action()
{
    const QString path = UserFiles::SaveFile(UserFiles::Kind::StatBlock, u"Save Stat Block"_s, QString(), this);
    if (!path.isEmpty())
        SaveSB(path);
}

void SBWindow::PrintButton_Action()
{
    const std::unique_ptr<PrintJob> job = DialogService::Instance().Print(PrintSettings, nullptr);
    if (!job)
        return;
    try {
        PrintSB(job.get());
    } catch (...) {
        // Stopped part-way: a file printed to keeps its old pages, and the user hears of it.
        if (const QString kept = job->Abandon(); !kept.isEmpty())
            MsgBox(kept, this);
        throw;
    }
    const QString failed = job->Finish(u"The stat block could not be printed: the printer took no pages."_s);
    if (!failed.isEmpty())
        MsgBox(failed, this);
}

void SBWindow::PrintSB(PrintJob* job)
{
    if (!job)
        return;
    // The field's lines as they are shown: its font, the width its text is laid out in, and where
    // it wrapped long lines.
    const QTextDocument* shown = SBEdit->document();
    const StatBlockOutput::PrintSetup setup{
        SBEdit->font().family(), SBEdit->font().pixelSize(),
        int(std::ceil(shown->textWidth() - 2 * shown->documentMargin())), SoftWraps(*shown)};
    StatBlockOutput::PrintSB(m_text, AllCharacters, job->Surface(), setup, job->FirstPage(), job->LastPage(),
                             job->Copies());
}

bool SBWindow::SaveSB(const QString& path)
{
    QString error;
    if (StatBlockOutput::SaveSB(path, m_text, SBEdit->font(), &error))
        return true;
    MsgBox(error, this);
    return false;
}

bool SBWindow::SaveWhereAsked(bool* failed)
{
    const QString path = UserFiles::SaveFile(UserFiles::Kind::StatBlock, u"Save Stat Block"_s, QString(), this);
    if (path.isEmpty())
        return false;
    const bool saved = SaveSB(path);
    if (failed)
        *failed = !saved;
    return saved;
}

DocumentWindow::Question SBWindow::UnsavedQuestion()
{
    return {kClosePrompt, [this] { return SaveWhereAsked(nullptr); }};
}

bool SBWindow::Event_CancelClose(bool /*appQuitting*/)
{
    // Asked once: after the first answer the window closes without a question.
    if (Closing)
        return false;
    Closing = true;
    bool failed = false;
    const bool mayClose = AskToSave({kClosePrompt, [&] { return SaveWhereAsked(&failed); }}, this);
    if (mayClose)
        return false;
    if (failed) {
        // The text is still only here: the window stays in front, and the next close asks again.
        Closing = false;
        return true;
    }
    // "Cancel", or "Save" with the file dialog cancelled: the window steps aside, keeping its text
    // and its Window-menu entry.
    hide();
    return true;
}

OAK_REGISTER_WINDOW(SBWindow)

namespace {
// The shell's two stat block commands hand their sheets here.
const bool kStatBlockRegistered = [] {
    App::SetStatBlockHandler([](QWidget* window, bool allCharacters, const QList<CharacterWindow*>& sheets) {
        if (auto* sb = qobject_cast<SBWindow*>(window))
            sb->MakeStatBlocks(allCharacters, sheets);
    });
    return true;
}();
} // namespace
