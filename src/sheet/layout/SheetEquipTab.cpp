// The "Equip." tab: equipment, treasure, coins, climate, social status and description.
// One row per control, in creation order: pos, name, index, kind, tab, left, top, width, height,
// text, font size, flags, anchors, text colour[, events[, parent]]. Positions are window pixels.
#include "sheet/layout/SheetLayout.h"

namespace SheetLayout {

const ControlRow kEquipTabRows[] = {
    {198, "EquipmentEdit", 0, K::TextArea, 5, 213, 232, 161, 287, "", 10, 0, kTB, kBlack},
    {199, "TreasureEdit", 0, K::TextArea, 5, 384, 232, 149, 154, "", 10, 0, kTB, kBlack},
    {200, "PlatinumEdit", 0, K::Edit, 5, 384, 409, 68, 22, "", 10, 0, kB, kBlack},
    {201, "GoldEdit", 0, K::Edit, 5, 465, 409, 68, 22, "", 10, 0, kB, kBlack},
    {202, "SilverEdit", 0, K::Edit, 5, 384, 449, 68, 22, "", 10, 0, kB, kBlack},
    {203, "CopperEdit", 0, K::Edit, 5, 465, 449, 68, 22, "", 10, 0, kB, kBlack},
    {204, "ClimateTerrainEdit", 0, K::Edit, 5, 384, 494, 139, 22, "", 10, NoBorder, kB, kBlack},
    {205, "SocialStatusEdit", 0, K::Edit, 5, 531, 494, 148, 22, "", 10, NoBorder, kB, kBlack},
    {206, "DescriptionEdit", 0, K::TextArea, 5, 544, 231, 207, 239, "", 10, 0, kLTRB, kBlack},
    {339, "StaticText161", 0, K::Label, 5, 214, 214, 100, 20, "Equipment", 12, 0, 0, kBlack},
    {340, "StaticText163", 0, K::Label, 5, 384, 213, 100, 20, "Treasure", 12, 0, 0, kBlack},
    {341, "StaticText162", 0, K::Label, 5, 384, 390, 26, 20, "pp", 10, 0, kB, kBlack},
    {342, "StaticText164", 0, K::Label, 5, 466, 390, 26, 20, "gp", 10, 0, kB, kBlack},
    {343, "StaticText165", 0, K::Label, 5, 466, 430, 26, 20, "cp", 10, 0, kB, kBlack},
    {344, "StaticText166", 0, K::Label, 5, 384, 430, 26, 20, "sp", 10, 0, kB, kBlack},
    {353, "StaticText175", 0, K::Label, 5, 385, 475, 94, 19, "Climate/Terrain", 10, 0, kB, 0x888888},
    {398, "StaticText190", 0, K::Label, 5, 531, 475, 94, 19, "Social Status", 10, 0, kB, 0x888888},
    {405, "StaticText117", 0, K::Label, 5, 544, 213, 100, 20, "Description", 12, 0, 0, kBlack},
};

const std::span<const ControlRow> kEquipTab{kEquipTabRows};

} // namespace SheetLayout
