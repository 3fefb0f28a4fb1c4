// Remembered choices as table rows {control, preference key, default} on a window built from a
// table: what each kind of control keeps, the order the entries are stored in, what a stored value
// that fits nothing does; and the radio group helper behind the radio rows.
#include "platform/RememberedControls.h"

#include "core/EasyPrefs.h"
#include "core/Exceptions.h"
#include "platform/ControlTable.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>

using namespace ControlTable;

// A control of the window's own whose value is its caption (its user property).
class CaptionButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption USER true)
public:
    using QPushButton::QPushButton;
    QString Caption() const { return text(); }
    // The caption holds at most eight characters, so a longer value is cut as it is written: "a
    // long caption" becomes "a long c".
    void SetCaption(const QString& caption) { setText(caption.left(8)); }
};

namespace {

// name, kind, page, left, top, width, height, text, size, flags, anchors, index
constexpr Row kRows[] = {
    {"DiceEdit", Kind::Edit, 0, 10, 10, 60, 20, "5"},
    {"OverrideCheck", Kind::CheckBox, 0, 10, 40, 80, 20, "Override"},
    {"MethodRadio", Kind::RadioButton, 0, 10, 70, 60, 20, "3D6", 0, 0, 0, 1},
    {"MethodRadio", Kind::RadioButton, 0, 80, 70, 60, 20, "4D6 Keep 3", 0, 0, 0, 2},
    {"MethodRadio", Kind::RadioButton, 0, 150, 70, 60, 20, "", 0, 0, 0, 3},
    {"SlotButton", Kind::Custom, 0, 10, 100, 60, 20, "0", 0, 0, 0, 0},
    {"SlotButton", Kind::Custom, 0, 80, 100, 60, 20, "0", 0, 0, 0, 1},
    {"TitleLabel", Kind::Label, 0, 10, 130, 60, 20, "Title"},
};

// Entries are stored in the order of these rows, not in that of kRows, which starts with DiceEdit.
// One row serves all controls of its name: the three MethodRadio members share the key T-Method,
// while each SlotButton has its own key with its index added, T-Slot0 and T-Slot1. A radio default
// is the caption of the member to turn on.
constexpr RememberedControls::Row kRemembered[] = {
    {"MethodRadio", "T-Method", "3D6"},
    {"DiceEdit", "T-Dice", "5"},
    {"OverrideCheck", "T-Override", "true"},
    {"SlotButton", "T-Slot", "0"},
};

// Reads the entries by position, so that comparing the list checks their order as well as their
// values.
QList<QPair<QString, QString>> Store()
{
    QList<QPair<QString, QString>> out;
    for (int i = 0; i < EasyPrefs::Count(); ++i)
        out.append({EasyPrefs::NameAt(i), EasyPrefs::ValueAt(i)});
    return out;
}

// The preferences are shared by the whole process, so they are cleared on both sides of each test;
// an entry left over would take the place of a default. The window is the fixture's own and goes
// with it.
class RememberedRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EasyPrefs::Clear();
        Build();
    }
    void TearDown() override { EasyPrefs::Clear(); }
    void Build()
    {
        // A test may build a second time to get fresh controls while the preferences stay.
        // Pointers to the old controls are stale from here on, until Bind below fills method
        // again.
        delete window;
        window = new QWidget;
        table = new Table(window, {300, 160}, 10);
        // Set before Build, which needs it for the two Custom rows.
        table->SetCustomMaker([](const Row& row, QWidget* parent) {
            auto* b = new CaptionButton(parent);
            b->SetCaption(QString::fromUtf8(row.text));
            return b;
        });
        table->Build(kRows);
        // Binding follows Build, as the buttons must exist. The indices start at 1, so method[0]
        // stays null and the RadioGroup helpers have to pass over it.
        table->Bind(method, "MethodRadio", 1);
    }
    ~RememberedRowsTest() override { delete window; }

    QWidget* window = nullptr;
    Table* table = nullptr;
    std::array<QRadioButton*, 4> method{}; // members 1 to 3
};

TEST_F(RememberedRowsTest, EachKindOfControlKeepsItsValueUnderItsKeyInRowOrder)
{
    // Nothing stored: the defaults.
    RememberedControls::Restore(*table, kRemembered);
    EXPECT_EQ(RadioGroup::Checked(method), 1);
    EXPECT_TRUE(table->Find<QCheckBox>("OverrideCheck")->isChecked());
    EXPECT_EQ(table->Find<CaptionButton>("SlotButton", 1)->Caption(), QStringLiteral("0"));
    // Restoring applies the defaults to the controls without storing them.
    EXPECT_EQ(EasyPrefs::Count(), 0);

    method[3]->setChecked(true); // the member without a caption
    table->Find<QLineEdit>("DiceEdit")->setText(QStringLiteral("7"));
    table->Find<QCheckBox>("OverrideCheck")->setChecked(false);
    table->Find<CaptionButton>("SlotButton", 0)->SetCaption(QStringLiteral("2d6+1"));
    RememberedControls::Store(*table, kRemembered);
    // Four rows give five entries. The second SlotButton is stored too, although it still holds
    // its default.
    EXPECT_EQ(Store(), (QList<QPair<QString, QString>>{{"T-Method", ""},
                                                       {"T-Dice", "7"},
                                                       {"T-Override", "false"},
                                                       {"T-Slot0", "2d6+1"},
                                                       {"T-Slot1", "0"}}));

    // A new window takes them back.
    Build();
    RememberedControls::Restore(*table, kRemembered);
    // The empty stored text counts as a value and finds the member with the empty caption; taken
    // as absent, it would give the default "3D6", member 1.
    EXPECT_EQ(RadioGroup::Checked(method), 3);
    EXPECT_EQ(table->Find<QLineEdit>("DiceEdit")->text(), QStringLiteral("7"));
    EXPECT_FALSE(table->Find<QCheckBox>("OverrideCheck")->isChecked());
    EXPECT_EQ(table->Find<CaptionButton>("SlotButton", 0)->Caption(), QStringLiteral("2d6+1"));
}

TEST_F(RememberedRowsTest, StoredValuesThatFitNoChoiceAndAGroupWithNoneOn)
{
    EasyPrefs::SetPrefString(QStringLiteral("T-Method"), QStringLiteral("4d6 keep 3")); // letter case counts
    EasyPrefs::SetPrefString(QStringLiteral("T-Override"), QStringLiteral("TRUE"));       // only "true" is on
    EasyPrefs::SetPrefString(QStringLiteral("T-Slot1"), QStringLiteral("a long caption"));
    method[2]->setChecked(true);
    RememberedControls::Restore(*table, kRemembered);
    // A stored choice that matches no caption leaves the group as it was, at member 2, and does
    // not fall back to the default, member 1.
    EXPECT_EQ(RadioGroup::Checked(method), 2);
    // The default "true" stands in just for an absent entry, so a stored text that is not "true"
    // turns the box off.
    EXPECT_FALSE(table->Find<QCheckBox>("OverrideCheck")->isChecked());
    EXPECT_EQ(table->Find<CaptionButton>("SlotButton", 1)->Caption(), QStringLiteral("a long c")); // the control's own bounds

    // With no member on, the group stores nothing: the stored choice stays.
    RadioGroup::Clear(method);
    EXPECT_EQ(RadioGroup::Checked(method), -1);
    RememberedControls::Store(*table, kRemembered);
    // The fallback given here is empty, so getting the old text back shows that the entry is still
    // there.
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("T-Method"), QString()), QStringLiteral("4d6 keep 3"));
}

TEST_F(RememberedRowsTest, AControlThatIsMissingOrHoldsNoValueIsAnError)
{
    // Two different failures: no control has the first name, while the label exists but has no
    // value to keep.
    static constexpr RememberedControls::Row missing[] = {{"NoSuchEdit", "T-None", ""}};
    static constexpr RememberedControls::Row label[] = {{"TitleLabel", "T-Title", ""}};
    EXPECT_THROW(RememberedControls::Restore(*table, missing), NilObjectException);
    EXPECT_THROW(RememberedControls::Store(*table, label), NilObjectException);
}

TEST(RadioGroup, TheCheckedMemberCheckingByCaptionAndClearing)
{
    QWidget box;
    // The null first slot mirrors an array bound from index 1. The common parent makes the buttons
    // exclusive, as Qt groups sibling radio buttons by default.
    std::array<QRadioButton*, 4> members{nullptr, new QRadioButton(QStringLiteral("STR"), &box),
                                         new QRadioButton(QStringLiteral("DEX"), &box),
                                         new QRadioButton(QStringLiteral("CON"), &box)};
    EXPECT_EQ(RadioGroup::Checked(members), -1);
    // No caption at all is kept apart from an empty one, which a checked member may have.
    EXPECT_EQ(RadioGroup::CheckedCaption(members), std::nullopt);
    EXPECT_TRUE(RadioGroup::CheckCaption(members, QStringLiteral("DEX")));
    EXPECT_EQ(RadioGroup::Checked(members), 2);
    EXPECT_EQ(RadioGroup::CheckedCaption(members), QStringLiteral("DEX"));
    // A caption that matches no member reports false and leaves DEX on.
    EXPECT_FALSE(RadioGroup::CheckCaption(members, QStringLiteral("dex")));
    EXPECT_EQ(RadioGroup::Checked(members), 2);
    members[3]->setChecked(true); // still one at a time
    EXPECT_FALSE(members[2]->isChecked());
    // Qt refuses to uncheck the checked button of an exclusive group, so clearing has to lift the
    // exclusiveness for a moment; the lines below check that it is back.
    RadioGroup::Clear(members);
    EXPECT_EQ(RadioGroup::Checked(members), -1);
    members[1]->setChecked(true); // and exclusive again after clearing
    members[2]->setChecked(true);
    EXPECT_EQ(RadioGroup::Checked(members), 2);
}

} // namespace

#include "RememberedRowsTest.moc"
