// The feat, special ability and spell pickers: each opens the list chooser in tab mode and appends
// what the user collected to the sheet's text, one item per line.
#include "core/TextUtil.h"
#include "platform/TextArea.h"
#include "shell/lists/ListBrowserWindow.h"
#include "sheet/layout/CharacterW.h"

#include <QLineEdit>

namespace {

struct Picked {
    bool chosen = false;
    QString text;    // the chosen lines, CR between them
    int inTab = 0;   // how many items were added to the tab
};

// Runs the chooser in tab mode on the list kind; the chooser is closed afterwards, so the next
// use starts with an empty tab.
Picked Pick(CharacterW* sheet, const QString& kind)
{
    ListBrowserWindow* lb = ListBrowserWindow::Instance();
    lb->ListItemType = kind;
    lb->EnableBarTab();
    lb->PopulateCategoryList();
    lb->ShowModalWithin(sheet);
    Picked picked;
    picked.chosen = TextEquals(lb->ButtonPressed, u"Choose");
    picked.text = lb->ChosenItem;
    picked.inTab = lb->NumberinTab;
    lb->close();
    return picked;
}

void AppendLine(TextArea* field, const QString& line)
{
    QString text = field->Text();
    if (!text.isEmpty())
        text += kCR;
    field->SetText(text + line);
}

// Appends each chosen line up to its first ";" (the name of a feat or special ability).
void AppendNames(TextArea* field, const QString& chosen)
{
    for (const QString& line : chosen.split(kCR)) {
        const qsizetype cut = TextFind(line, u";");
        AppendLine(field, cut < 0 ? line : line.left(cut));
    }
}

} // namespace

void CharacterW::FeatChooseButton_Action()
{
    const Picked picked = Pick(this, QStringLiteral("Feats-SpAbilities"));
    // A choice with nothing in it appends nothing and counts nothing.
    if (!picked.chosen || picked.text.isEmpty())
        return;
    AppendNames(FeatsEdit, picked.text);
    const int taken = picked.inTab > 0 ? picked.inTab : 1;
    NumberOfFeatsEdit->setText(NumText(Val(NumberOfFeatsEdit->text()) - taken));
}

void CharacterW::ChooseSpecialButton_Action()
{
    const Picked picked = Pick(this, QStringLiteral("Feats-SpAbilities"));
    if (!picked.chosen || picked.text.isEmpty())
        return;
    AppendNames(SpecialAbilEdit, picked.text);
}

void CharacterW::BevelButton1_Action()
{
    const Picked picked = Pick(this, QStringLiteral("Spells"));
    if (!picked.chosen || picked.text.isEmpty())
        return;
    AppendLine(SpellListEdit, picked.text);
}
