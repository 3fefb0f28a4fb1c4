// The sheet's frame, the building of its controls from the area tables, their placement as the
// window is resized, and the binding of control events to the sheet's handlers.
#include "sheet/layout/CharacterW.h"

#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/Exceptions.h"
#include "platform/ListBox.h"
#include "platform/OneLineValidator.h"
#include "platform/TextArea.h"
#include "sheet/layout/SheetLayout.h"
#include "shell/App.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QValidator>

#include <algorithm>
#include <vector>

using namespace SheetLayout;

namespace {

// The content area as the sheet opens, and its least size.
constexpr int kWidth = 785;
constexpr int kHeight = 545;
constexpr int kMaxSize = 32000;

QString Key(const char* name, int index)
{
    QString key = QLatin1String(name);
    if (index > 0)
        key += QLatin1Char('#') + QString::number(index);
    return key;
}

// The control's rectangle in window coordinates once the content area has grown by dw x dh.
QRect DesignRect(const ControlRow& row, int dw, int dh)
{
    int x = row.left, y = row.top, w = row.width, h = row.height;
    if ((row.anchors & kR) && (row.anchors & kL))
        w += dw;
    else if (row.anchors & kR)
        x += dw;
    if ((row.anchors & kB) && (row.anchors & kT))
        h += dh;
    else if (row.anchors & kB)
        y += dh;
    return QRect(x, y, qMax(0, w), qMax(0, h));
}

// The platform's font at a pixel size, plain or bold. Made once per size: every sheet shares them.
const QFont& SheetFont(int pixelSize, bool bold)
{
    static std::array<std::array<QFont, 2>, 25> fonts;
    static std::array<std::array<bool, 2>, 25> made{};
    const size_t i = size_t(qBound(1, pixelSize, 24));
    const size_t b = bold ? 1 : 0;
    if (!made[i][b]) {
        fonts[i][b] = QApplication::font();
        fonts[i][b].setPixelSize(int(i));
        fonts[i][b].setBold(bold);
        made[i][b] = true;
    }
    return fonts[i][b];
}

// Most controls use this size; the content area carries it, so they inherit it.
constexpr int kUsualSize = 10;

void SetTextColor(QWidget* w, QPalette::ColorRole role, std::int32_t rgb)
{
    QPalette p = w->palette();
    const QColor c = QColor::fromRgb(QRgb(rgb));
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
    w->setPalette(p);
}

// Fits a label's caption into its box with the platform's font, whose letters may be wider than
// the ones the layout was drawn with: a caption wider than its box wraps onto further lines when
// the box is tall enough for them, and otherwise (or when a word is still too wide) its font steps
// down a pixel at a time, to two thirds of its size at most. A single line is never shrunk for its
// height alone.
struct CaptionFit {
    int px = 0;           // the pixel size the caption gets
    bool wrap = false;    // the caption wraps in its box
    bool setFont = false; // the label gets a font of its own at px
};

CaptionFit MeasureCaption(const ControlRow& row, const QString& text)
{
    const int smallest = qMax(6, row.size * 2 / 3);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int px = row.size; px >= smallest; --px) {
        const QFontMetrics fm(SheetFont(px, row.flags & Bold));
        int widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, fm.horizontalAdvance(line));
        if (widest <= row.width)
            return {px, false, px != row.size};
        const QRect wrapped = fm.boundingRect(QRect(0, 0, row.width, 100000), Qt::TextWordWrap, text);
        if (wrapped.width() <= row.width && wrapped.height() <= row.height + 1)
            return {px, true, px != row.size};
    }
    return {smallest, true, true};
}

// The measuring takes the better part of a label's making, and its outcome depends only on the
// row and the shared fonts: each row's caption is measured once and the outcome reused by every
// sheet (a caption that differs from its row's text is measured anew).
void FitCaption(QLabel* label, const ControlRow& row, const QString& text)
{
    if (text.isEmpty() || row.size <= 0)
        return;
    struct Measured {
        QString text;
        CaptionFit fit;
    };
    static QHash<const ControlRow*, Measured> measured;
    auto it = measured.find(&row);
    if (it == measured.end() || it->text != text)
        it = measured.insert(&row, {text, MeasureCaption(row, text)});
    const CaptionFit& fit = it->fit;
    if (fit.wrap)
        label->setWordWrap(true);
    if (fit.setFont)
        label->setFont(SheetFont(fit.px, row.flags & Bold));
}

const ListSetup* FindListSetup(const char* name)
{
    for (const ListSetup& s : kListBoxes)
        if (qstrcmp(s.name, name) == 0)
            return &s;
    return nullptr;
}

void SetUpList(ListBox* list, const ListSetup& setup)
{
    list->SetColumnCount(setup.columns);
    list->SetHeadings(QString::fromLatin1(setup.headings).split(QLatin1Char('|')));
    list->SetColumnWidths(QString::fromLatin1(setup.widths));
    const QString rows = QString::fromLatin1(setup.rows);
    if (rows.isEmpty())
        return;
    for (const QString& r : rows.split(QLatin1Char('\n')))
        list->AddRow(r.split(QLatin1Char('|')));
}

} // namespace

namespace SheetLayout {

const ControlRow kTabPanel = {42, "TabPanel1", 0, K::TabPanel, 0, 205, 184, 565, 346, "", 9, 0, kLTRB};
const char* const kTabCaptions[8] = {"Combat", "Attacks",       "Weapons",          "Armor",
                                     "Equip.", "Skills", "Spells/Powers", "Race / Class Info"};

std::span<const ControlRow* const> AllRows()
{
    static const std::vector<const ControlRow*> rows = [] {
        std::vector<const ControlRow*> all;
        for (auto area : {kTopArea, kCombatTab, kAttacksTab, kWeaponsTab, kArmorTab, kEquipTab, kSkillsTab,
                          kSpellsTab, kRaceClassTab})
            for (const ControlRow& r : area)
                all.push_back(&r);
        all.push_back(&kTabPanel);
        std::stable_sort(all.begin(), all.end(), [](const ControlRow* a, const ControlRow* b) { return a->pos < b->pos; });
        return all;
    }();
    return rows;
}

} // namespace SheetLayout

// Where each control sits, so that a resize of the window (or of a tab page, when the tab panel
// lays itself out) can place it again; and the lookup used while binding the typed members.
struct CharacterW::Registry {
    struct Placed {
        QWidget* widget;
        const ControlRow* row;
    };
    struct Group {
        QWidget* parent;
        std::vector<Placed> controls;
    };
    std::vector<Group> groups; // one per parent: the content area, each tab page, a group box
    QHash<QString, QWidget*> byKey;
    std::vector<Placed> created; // creation order
    std::vector<void (CharacterW::*)()> openHandlers;
    QWidget* focusSource = nullptr;
    void (CharacterW::*focusHandler)() = nullptr;

    Group& GroupOf(QWidget* parent)
    {
        for (Group& g : groups)
            if (g.parent == parent)
                return g;
        groups.push_back({parent, {}});
        return groups.back();
    }
};

void CharacterW::RunHandler(const std::function<void()>& handler)
{
    App::Guard(handler);
}

CharacterW::CharacterW(QWidget* parent) : QMainWindow(parent), m_registry(std::make_unique<Registry>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kNewTitle);
    m_content = new QWidget(this);
    m_content->setFont(SheetFont(kUsualSize, false));
    m_content->setMinimumSize(kWidth, kHeight);
    m_content->setMaximumSize(kMaxSize, kMaxSize);
    m_content->resize(kWidth, kHeight);
    setCentralWidget(m_content);
    m_pages[0] = m_content;
    resize(kWidth, kHeight);

    BuildControls();
    BindControls();
    // Every initial value is set: from here on a change runs its handler.
    ConnectHandlers();
    m_content->installEventFilter(this);

    RunHandler([this] { AddMenuHandlers(this); });
    show();
    RunHandler([this] { Event_Open(); });
    for (auto handler : m_registry->openHandlers)
        RunHandler([this, handler] { (this->*handler)(); });
}

CharacterW::~CharacterW()
{
    // The controls die after this body; none of their last signals may reach a handler.
    for (const Registry::Placed& p : m_registry->created)
        QObject::disconnect(p.widget, nullptr, this, nullptr);
}

CharacterW* CharacterW::FromWindow(QObject* window)
{
    return qobject_cast<CharacterW*>(window);
}

void CharacterW::BuildControls()
{
    for (const ControlRow* row : AllRows()) {
        QWidget* w = MakeControl(*row);
        QWidget* parent = w->parentWidget();
        m_registry->byKey.insert(Key(row->name, row->index), w);
        m_registry->created.push_back({w, row});
        m_registry->GroupOf(parent).controls.push_back({w, row});
    }
    for (Registry::Group& g : m_registry->groups)
        PlaceControls(g.parent);
}

QWidget* CharacterW::MakeControl(const ControlRow& row)
{
    QWidget* parent = m_pages[size_t(row.tab)];
    if (row.parent)
        parent = m_registry->byKey.value(QLatin1String(row.parent), parent);
    const QString text = QString::fromUtf8(row.text);
    QWidget* w = nullptr;
    switch (row.kind) {
    case K::Edit: {
        auto* e = new QLineEdit(parent);
        if (!m_oneLine)
            m_oneLine = new OneLineValidator(this);
        e->setValidator(m_oneLine);
        if (row.flags & NoBorder)
            e->setFrame(false);
        if (!text.isEmpty())
            e->setText(text);
        if (row.color != kBlack)
            SetTextColor(e, QPalette::Text, row.color);
        w = e;
        break;
    }
    case K::TextArea: {
        auto* t = new TextArea(parent);
        if (!text.isEmpty())
            t->SetText(text);
        if (row.color != kBlack)
            SetTextColor(t, QPalette::Text, row.color);
        w = t;
        break;
    }
    case K::Label: {
        auto* l = new QLabel(parent);
        l->setText(CrToLf(text));
        Qt::Alignment h = Qt::AlignLeft;
        if (row.flags & AlignRight)
            h = Qt::AlignRight;
        else if (row.flags & AlignCenter)
            h = Qt::AlignHCenter;
        l->setAlignment(h | Qt::AlignTop);
        l->setWordWrap(row.flags & Wrap);
        // Labels take no clicks: where a label's box overlaps a field, the click reaches the field.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (row.color != kBlack)
            SetTextColor(l, QPalette::WindowText, row.color);
        w = l;
        break;
    }
    case K::ListBox: {
        auto* list = new ListBox(parent);
        if (const ListSetup* setup = FindListSetup(row.name))
            SetUpList(list, *setup);
        w = list;
        break;
    }
    case K::PushButton:
    case K::BevelButton: {
        auto* b = new QPushButton(text, parent);
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case K::CheckBox:
        w = new QCheckBox(text, parent);
        break;
    case K::LittleArrows:
        w = new LittleArrows(parent);
        break;
    case K::SeparatorH:
    case K::SeparatorV: {
        auto* f = new QFrame(parent);
        f->setFrameShape(row.kind == K::SeparatorH ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Sunken);
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = f;
        break;
    }
    case K::GroupBox: {
        auto* g = new QGroupBox(text, parent);
        // The box frames controls that are not its children: keep it beneath them.
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        g->lower();
        w = g;
        break;
    }
    case K::PopupMenu: {
        auto* c = new QComboBox(parent);
        c->addItem(text);
        w = c;
        break;
    }
    case K::TabPanel: {
        auto* tabs = new QTabWidget(parent);
        tabs->tabBar()->setFont(SheetFont(row.size, false));
        for (int i = 0; i < 8; ++i) {
            auto* page = new QWidget;
            tabs->addTab(page, QString::fromLatin1(kTabCaptions[i]));
            page->installEventFilter(this);
            m_pages[size_t(i + 1)] = page;
        }
        tabs->setCurrentIndex(0);
        w = tabs;
        break;
    }
    }
    if (row.index > 0)
        Controls::SetIndex(w, row.index);
    w->setObjectName(QLatin1String(row.name));
    // A control inherits its parent's font; set its own only where the sizes differ.
    if (row.size > 0 && row.kind != K::TabPanel
        && (w->font().pixelSize() != row.size || w->font().bold() != bool(row.flags & Bold)))
        w->setFont(SheetFont(row.size, row.flags & Bold));
    if (auto* label = qobject_cast<QLabel*>(w))
        FitCaption(label, row, label->text());
    if (row.flags & Disabled)
        w->setEnabled(false);
    if (row.flags & Hidden)
        w->setHidden(true);
    return w;
}

template <class T>
void CharacterW::Bind(T*& member, const char* name)
{
    member = qobject_cast<T*>(m_registry->byKey.value(QLatin1String(name)));
    if (!member)
        Controls::ThrowMissing(this, QLatin1String(name), -1, T::staticMetaObject.className());
}

template <class T>
void CharacterW::Bind(std::array<T*, 4>& members, const char* name)
{
    for (int i = 1; i <= 3; ++i) {
        members[size_t(i)] = qobject_cast<T*>(m_registry->byKey.value(Key(name, i)));
        if (!members[size_t(i)])
            Controls::ThrowMissing(this, QLatin1String(name), i, T::staticMetaObject.className());
    }
}

void CharacterW::ConnectHandlers()
{
    for (const Registry::Placed& p : m_registry->created) {
        QWidget* w = p.widget;
        const int index = p.row->index;
        for (const SheetEvent& ev : p.row->events) {
            if (ev.on == SheetEvent::On::None)
                continue;
            auto run = [this, plain = ev.plain, indexed = ev.indexed, index] {
                RunHandler([&] {
                    if (plain)
                        (this->*plain)();
                    else
                        (this->*indexed)(index);
                });
            };
            switch (ev.on) {
            case SheetEvent::On::Text:
                connect(qobject_cast<QLineEdit*>(w), &QLineEdit::textChanged, this, run);
                break;
            case SheetEvent::On::Click:
                // A check box's click is any change of its mark, also one made by code.
                if (auto* check = qobject_cast<QCheckBox*>(w))
                    connect(check, &QCheckBox::toggled, this, run);
                else
                    connect(qobject_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, run);
                break;
            case SheetEvent::On::Focus:
                m_registry->focusSource = w;
                m_registry->focusHandler = ev.plain;
                w->installEventFilter(this);
                break;
            case SheetEvent::On::Change:
                connect(qobject_cast<ListBox*>(w), &ListBox::Change, this, run);
                break;
            case SheetEvent::On::Up:
                connect(qobject_cast<LittleArrows*>(w), &LittleArrows::Up, this, run);
                break;
            case SheetEvent::On::Down:
                connect(qobject_cast<LittleArrows*>(w), &LittleArrows::Down, this, run);
                break;
            case SheetEvent::On::Sort:
                connect(qobject_cast<ListBox*>(w)->header(), &QHeaderView::sectionClicked, this,
                        [this, sort = ev.sort](int column) { RunHandler([&] { (this->*sort)(column); }); });
                break;
            case SheetEvent::On::Open:
                m_registry->openHandlers.push_back(ev.plain);
                break;
            case SheetEvent::On::None:
                break;
            }
        }
    }
}

void CharacterW::PlaceControls(const QWidget* parent)
{
    const int dw = m_content->width() - kWidth;
    const int dh = m_content->height() - kHeight;
    const QPoint origin = parent == m_content ? QPoint() : parent->mapTo(m_content, QPoint(0, 0));
    for (const Registry::Group& g : m_registry->groups) {
        if (g.parent != parent)
            continue;
        for (const Registry::Placed& p : g.controls)
            p.widget->setGeometry(DesignRect(*p.row, dw, dh).translated(-origin));
    }
}

bool CharacterW::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Move) {
        // The content area or a tab page changed: its controls follow their anchors.
        if (auto* w = qobject_cast<QWidget*>(watched); w && std::find(m_pages.begin(), m_pages.end(), w) != m_pages.end())
            PlaceControls(w);
    } else if (type == QEvent::FocusIn && watched == m_registry->focusSource && m_registry->focusHandler) {
        RunHandler([this] { (this->*(m_registry->focusHandler))(); });
    }
    return QMainWindow::eventFilter(watched, event);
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
