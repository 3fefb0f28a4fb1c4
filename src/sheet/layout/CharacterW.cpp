// The sheet's frame, the building of its controls from the area tables (through the control-table
// builder, which also keeps them placed as the window is resized), and the binding of the typed
// members and handlers.
#include "sheet/layout/CharacterW.h"

#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "platform/WindowRecord.h"
#include "sheet/layout/SheetLayout.h"
#include "shell/App.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <vector>

using namespace SheetLayout;

namespace {

// The content area as the sheet opens, and its least size.
constexpr int kWidth = 785;
constexpr int kHeight = 545;
constexpr int kMaxSize = 32000;
// Most controls use this size; the content area carries it, so they inherit it.
constexpr int kUsualSize = 10;

} // namespace

namespace SheetLayout {

std::span<const Row* const> AllRows()
{
    static const std::vector<const Row*> rows = ControlTable::Ordered(
        {kTopArea, kCombatTab, kAttacksTab, kWeaponsTab, kArmorTab, kEquipTab, kSkillsTab, kSpellsTab, kRaceClassTab});
    return rows;
}

} // namespace SheetLayout

void CharacterW::RunHandler(const std::function<void()>& handler)
{
    App::Guard(handler);
}

CharacterW::CharacterW(QWidget* parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kNewTitle);
    m_content = new QWidget(this);
    m_content->setMinimumSize(kWidth, kHeight);
    m_content->setMaximumSize(kMaxSize, kMaxSize);
    m_content->resize(kWidth, kHeight);
    setCentralWidget(m_content);
    resize(kWidth, kHeight);

    m_table = new ControlTable::Table(m_content, {kWidth, kHeight}, kUsualSize);
    m_table->Build(AllRows());
    m_table->SetUpLists(kListBoxes);
    BindControls();
    // Every initial value is set: from here on a change runs its handler.
    m_table->Connect(this, kHandlers, &App::Guard);

    RunHandler([this] { AddMenuHandlers(this); });
    RunHandler([this] { Event_Open(); });
    m_table->RunOpenHandlers();
}

CharacterW* CharacterW::OpenNew()
{
    auto* sheet = new CharacterW();
    sheet->Present();
    return sheet;
}

void CharacterW::Present()
{
    show();
    App::BringToFront(this);
    App::AddMenu(windowTitle());
}

CharacterW::~CharacterW()
{
    // The controls die after this body; none of their last signals may reach a handler.
    m_table->Disconnect(this);
}

QWidget* CharacterW::NamedControl(std::string_view name, int index) const
{
    return m_table->Widget(name, index);
}

ControlRecord& CharacterW::Record()
{
    if (!m_record)
        m_record = std::make_unique<WindowRecord>(this, m_table);
    return *m_record;
}

CharacterW* CharacterW::FromWindow(QObject* window)
{
    return qobject_cast<CharacterW*>(window);
}

template <class T>
void CharacterW::Bind(T*& member, const char* name)
{
    m_table->Bind(member, name);
}

template <class T>
void CharacterW::Bind(Slots<T>& members, const char* name)
{
    m_table->Bind(members, name, 1);
}

void CharacterW::closeEvent(QCloseEvent* event)
{
    bool keepOpen = false;
    RunHandler([&] { keepOpen = Event_CancelClose(false); });
    if (keepOpen) {
        event->ignore();
        return;
    }
    RunHandler([this] { Event_Close(); });
    event->accept();
}

void CharacterW::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            RunHandler([this] { Event_Activate(); });
            RunHandler([this] { Event_EnableMenuItems(); });
        } else {
            RunHandler([this] { Event_Deactivate(); });
        }
    }
    QMainWindow::changeEvent(event);
}

void CharacterW::BindControls()
{
    Bind(NameEdit, "NameEdit");
    Bind(SizeEdit, "SizeEdit");
    Bind(GenderEdit, "GenderEdit");
    Bind(AgeEdit, "AgeEdit");
    Bind(HeightEdit, "HeightEdit");
    Bind(WeightEdit, "WeightEdit");
    Bind(AlignmentEdit, "AlignmentEdit");
    Bind(RaceEdit, "RaceEdit");
    Bind(RaceTypeEdit, "RaceTypeEdit");
    Bind(ClassEdit, "ClassEdit");
    Bind(LevelEdit, "LevelEdit");
    Bind(ClassListBox, "ClassListBox");
    Bind(LevelUpButton, "LevelUpButton");
    Bind(MultiClassButton, "MultiClassButton");
    Bind(STRengthEdit, "STRengthEdit");
    Bind(STRbaseEdit, "STRbaseEdit");
    Bind(STRadjustEdit, "STRadjustEdit");
    Bind(STRmodEdit, "STRmodEdit");
    Bind(DEXerityEdit, "DEXerityEdit");
    Bind(DEXbaseEdit, "DEXbaseEdit");
    Bind(DEXadjustEdit, "DEXadjustEdit");
    Bind(DEXmodEdit, "DEXmodEdit");
    Bind(CONstitutionEdit, "CONstitutionEdit");
    Bind(CONbaseEdit, "CONbaseEdit");
    Bind(CONadjustEdit, "CONadjustEdit");
    Bind(CONmodEdit, "CONmodEdit");
    Bind(INTelligenceEdit, "INTelligenceEdit");
    Bind(INTbaseEdit, "INTbaseEdit");
    Bind(INTadjustEdit, "INTadjustEdit");
    Bind(INTmodEdit, "INTmodEdit");
    Bind(WISdomEdit, "WISdomEdit");
    Bind(WISbaseEdit, "WISbaseEdit");
    Bind(WISadjustEdit, "WISadjustEdit");
    Bind(WISmodEdit, "WISmodEdit");
    Bind(CHArismaEdit, "CHArismaEdit");
    Bind(CHAbaseEdit, "CHAbaseEdit");
    Bind(CHAadjustEdit, "CHAadjustEdit");
    Bind(CHAmodEdit, "CHAmodEdit");
    Bind(BonusAbilityEdit, "BonusAbilityEdit");
    Bind(CombatTrackerEdit, "CombatTrackerEdit");
    Bind(CombatMgrButton, "CombatMgrButton");
    Bind(TabPanel1, "TabPanel1");
    Bind(CharacterMenu, "CharacterMenu");
    Bind(CloseCharacterButton, "CloseCharacterButton");
    Bind(FORTtotalEdit, "FORTtotalEdit");
    Bind(FortBaseSaveEdit, "FortBaseSaveEdit");
    Bind(FortAbilModEdit, "FortAbilModEdit");
    Bind(FortMagicModEdit, "FortMagicModEdit");
    Bind(FortMiscModEdit, "FortMiscModEdit");
    Bind(FortTempModEdit, "FortTempModEdit");
    Bind(REFtotalEdit, "REFtotalEdit");
    Bind(RefBaseSaveEdit, "RefBaseSaveEdit");
    Bind(RefAbilModEdit, "RefAbilModEdit");
    Bind(RefMagicModEdit, "RefMagicModEdit");
    Bind(RefMiscModEdit, "RefMiscModEdit");
    Bind(RefTempModEdit, "RefTempModEdit");
    Bind(WILLtotalEdit, "WILLtotalEdit");
    Bind(WillBaseSaveEdit, "WillBaseSaveEdit");
    Bind(WillAbilModEdit, "WillAbilModEdit");
    Bind(WillMagicModEdit, "WillMagicModEdit");
    Bind(WillMiscModEdit, "WillMiscModEdit");
    Bind(WillTempModEdit, "WillTempModEdit");
    Bind(CondSaveList, "CondSaveList");
    Bind(NewCondSave, "NewCondSave");
    Bind(DeleteCondSave, "DeleteCondSave");
    Bind(CondSaveArrows, "CondSaveArrows");
    Bind(ACtotalEdit, "ACtotalEdit");
    Bind(ACarmorBonusEdit, "ACarmorBonusEdit");
    Bind(ACshieldBonusEdit, "ACshieldBonusEdit");
    Bind(ACdexModEdit, "ACdexModEdit");
    Bind(ACsizeModEdit, "ACsizeModEdit");
    Bind(ACnaturalArEdit, "ACnaturalArEdit");
    Bind(ACmiscModEdit, "ACmiscModEdit");
    Bind(ACMonkLvLEdit, "ACMonkLvLEdit");
    Bind(ACMonkWisEdit, "ACMonkWisEdit");
    Bind(InitTotalEdit, "InitTotalEdit");
    Bind(InitDexModEdit, "InitDexModEdit");
    Bind(InitMiscModEdit, "InitMiscModEdit");
    Bind(HitPointsTotalEdit, "HitPointsTotalEdit");
    Bind(HitPointsCurrentEdit, "HitPointsCurrentEdit");
    Bind(SubdualDamageEdit, "SubdualDamageEdit");
    Bind(DamageEdit, "DamageEdit");
    Bind(DamageReductionEdit, "DamageReductionEdit");
    Bind(MovementModeList, "MovementModeList");
    Bind(NewMovementMode, "NewMovementMode");
    Bind(DeleteMovementMode, "DeleteMovementMode");
    Bind(MovementListArrows, "MovementListArrows");
    Bind(BaseACstatic, "BaseACstatic");
    Bind(HealButton, "HealButton");
    Bind(DamageButton, "DamageButton");
    Bind(FlatFootedST, "FlatFootedST");
    Bind(TouchST, "TouchST");
    Bind(MeleeAttackBonusEdit, "MeleeAttackBonusEdit");
    Bind(MeleeSTRmodEdit, "MeleeSTRmodEdit");
    Bind(MeleeBaseAttackBonusEdit, "MeleeBaseAttackBonusEdit");
    Bind(MeleeSizeModEdit, "MeleeSizeModEdit");
    Bind(MeleeMiscModEdit, "MeleeMiscModEdit");
    Bind(MeleeTempModEdit, "MeleeTempModEdit");
    Bind(RangedAttackBonusEdit, "RangedAttackBonusEdit");
    Bind(RangeBaseAttackBonusEdit, "RangeBaseAttackBonusEdit");
    Bind(RangeDexModEdit, "RangeDexModEdit");
    Bind(RangeSizeModEdit, "RangeSizeModEdit");
    Bind(RangeMiscModEdit, "RangeMiscModEdit");
    Bind(RangeTempModEdit, "RangeTempModEdit");
    Bind(BaseAttackBonusEdit, "BaseAttackBonusEdit");
    Bind(NumberAttacksEdit, "NumberAttacksEdit");
    Bind(SpecialAttackEdit, "SpecialAttackEdit");
    Bind(SAtotalAttackBonusEdit, "SAtotalAttackBonusEdit");
    Bind(SAfeatBonusEdit, "SAfeatBonusEdit");
    Bind(SAdamageEdit, "SAdamageEdit");
    Bind(SAdamageBonusEdit, "SAdamageBonusEdit");
    Bind(SArangeEdit, "SArangeEdit");
    Bind(SAweightEdit, "SAweightEdit");
    Bind(SAtypeEdit, "SAtypeEdit");
    Bind(SAcriticalEdit, "SAcriticalEdit");
    Bind(SArangedCheckBox, "SArangedCheckBox");
    Bind(SAspecialpropEdit, "SAspecialpropEdit");
    Bind(ChallengeRatingEdit, "ChallengeRatingEdit");
    Bind(FaceReachEdit, "FaceReachEdit");
    Bind(WeaponProfEdit, "WeaponProfEdit");
    Bind(ArmorProfEdit, "ArmorProfEdit");
    Bind(WeaponNameEdit, "WeaponNameEdit");
    Bind(WeaponTotalAttackBonusEdit, "WeaponTotalAttackBonusEdit");
    Bind(WeaponDamageEdit, "WeaponDamageEdit");
    Bind(WeaponDamageBonusEdit, "WeaponDamageBonusEdit");
    Bind(WeaponRangeEdit, "WeaponRangeEdit");
    Bind(WeaponWeightEdit, "WeaponWeightEdit");
    Bind(WeaponTypeEdit, "WeaponTypeEdit");
    Bind(WeaponCriticalEdit, "WeaponCriticalEdit");
    Bind(WeaponRangedCheckBox, "WeaponRangedCheckBox");
    Bind(WeaponSpecialPropertiesEdit, "WeaponSpecialPropertiesEdit");
    Bind(ChooseWeaponButton, "ChooseWeaponButton");
    Bind(WeaponFeatBonusEdit, "WeaponFeatBonusEdit");
    Bind(DmgStaticText, "DmgStaticText");
    Bind(ArmorNameEdit, "ArmorNameEdit");
    Bind(ArmorBonusEdit, "ArmorBonusEdit");
    Bind(ArmorMagicBonusEdit, "ArmorMagicBonusEdit");
    Bind(ArmorSpeedEdit, "ArmorSpeedEdit");
    Bind(ArmorCheckPenaltyEdit, "ArmorCheckPenaltyEdit");
    Bind(ArmorMaxDexBonusEdit, "ArmorMaxDexBonusEdit");
    Bind(ArmorWeightEdit, "ArmorWeightEdit");
    Bind(ArmorTypeEdit, "ArmorTypeEdit");
    Bind(ArmorSpellFailureEdit, "ArmorSpellFailureEdit");
    Bind(ArmorShieldCheck, "ArmorShieldCheck");
    Bind(ArmorSpecialPropEdit, "ArmorSpecialPropEdit");
    Bind(ChooseArmorButton, "ChooseArmorButton");
    Bind(ArmorInUseCheck, "ArmorInUseCheck");
    Bind(EquipmentEdit, "EquipmentEdit");
    Bind(TreasureEdit, "TreasureEdit");
    Bind(PlatinumEdit, "PlatinumEdit");
    Bind(GoldEdit, "GoldEdit");
    Bind(SilverEdit, "SilverEdit");
    Bind(CopperEdit, "CopperEdit");
    Bind(ClimateTerrainEdit, "ClimateTerrainEdit");
    Bind(SocialStatusEdit, "SocialStatusEdit");
    Bind(DescriptionEdit, "DescriptionEdit");
    Bind(SkillsListBox, "SkillsListBox");
    Bind(RanksUpButton, "RanksUpButton");
    Bind(RanksDownButton, "RanksDownButton");
    Bind(MaxRanksButton, "MaxRanksButton");
    Bind(RescanSkillsButton, "RescanSkillsButton");
    Bind(SkillPointsEdit, "SkillPointsEdit");
    Bind(SkillPointsUsedEdit, "SkillPointsUsedEdit");
    Bind(MaxRanksMainEdit, "MaxRanksMainEdit");
    Bind(MaxRanksCSEdit, "MaxRanksCSEdit");
    Bind(ChooseSpecialButton, "ChooseSpecialButton");
    Bind(SpecialAbilEdit, "SpecialAbilEdit");
    Bind(FeatChooseButton, "FeatChooseButton");
    Bind(NumberOfFeatsEdit, "NumberOfFeatsEdit");
    Bind(FeatsEdit, "FeatsEdit");
    Bind(SpellListBox, "SpellListBox");
    Bind(SpellAdjustmentEdit, "SpellAdjustmentEdit");
    Bind(SLAarrows, "SLAarrows");
    Bind(SLAapply, "SLAapply");
    Bind(SpellListEdit, "SpellListEdit");
    Bind(BevelButton1, "BevelButton1");
    Bind(PsionicPointsTotalEdit, "PsionicPointsTotalEdit");
    Bind(PsionicPointsRemainEdit, "PsionicPointsRemainEdit");
    Bind(RaceInfoEdit, "RaceInfoEdit");
    Bind(RaceandClassNotesEdit, "RaceandClassNotesEdit");
}
