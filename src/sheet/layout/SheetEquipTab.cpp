// The "Equip." tab: equipment, treasure, coins, climate, social status and description.
// One row per control: name, kind, page, left, top, width, height, text, font size, flags, anchors,
// index, parent, text colour, place in the creation order. Positions are pixels of the content area.
#include "sheet/layout/SheetLayout.h"

namespace SheetLayout {

const Row kEquipTabRows[] = {
    {"EquipmentEdit", K::TextArea, 5, 213, 232, 161, 287, "", 10, 0, kTB, kNoIndex, nullptr, kUsual, 198},
    {"TreasureEdit", K::TextArea, 5, 384, 232, 149, 154, "", 10, 0, kTB, kNoIndex, nullptr, kUsual, 199},
    {"PlatinumEdit", K::Edit, 5, 384, 409, 68, 22, "", 10, 0, kB, kNoIndex, nullptr, kUsual, 200},
    {"GoldEdit", K::Edit, 5, 465, 409, 68, 22, "", 10, 0, kB, kNoIndex, nullptr, kUsual, 201},
    {"SilverEdit", K::Edit, 5, 384, 449, 68, 22, "", 10, 0, kB, kNoIndex, nullptr, kUsual, 202},
    {"CopperEdit", K::Edit, 5, 465, 449, 68, 22, "", 10, 0, kB, kNoIndex, nullptr, kUsual, 203},
    {"ClimateTerrainEdit", K::Edit, 5, 384, 494, 139, 22, "", 10, NoBorder, kB, kNoIndex, nullptr, kUsual, 204},
    {"SocialStatusEdit", K::Edit, 5, 531, 494, 148, 22, "", 10, NoBorder, kB, kNoIndex, nullptr, kUsual, 205},
    {"DescriptionEdit", K::TextArea, 5, 544, 231, 207, 239, "", 10, 0, kLTRB, kNoIndex, nullptr, kUsual, 206},
    {"StaticText161", K::Label, 5, 214, 214, 100, 20, "Equipment", 12, 0, 0, kNoIndex, nullptr, kUsual, 339},
    {"StaticText163", K::Label, 5, 384, 213, 100, 20, "Treasure", 12, 0, 0, kNoIndex, nullptr, kUsual, 340},
    {"StaticText162", K::Label, 5, 384, 390, 26, 20, "pp", 10, 0, kB, kNoIndex, nullptr, kUsual, 341},
    {"StaticText164", K::Label, 5, 466, 390, 26, 20, "gp", 10, 0, kB, kNoIndex, nullptr, kUsual, 342},
    {"StaticText165", K::Label, 5, 466, 430, 26, 20, "cp", 10, 0, kB, kNoIndex, nullptr, kUsual, 343},
    {"StaticText166", K::Label, 5, 384, 430, 26, 20, "sp", 10, 0, kB, kNoIndex, nullptr, kUsual, 344},
    {"StaticText175", K::Label, 5, 385, 475, 94, 19, "Climate/Terrain", 10, 0, kB, kNoIndex, nullptr, 0x888888, 353},
    {"StaticText190", K::Label, 5, 531, 475, 94, 19, "Social Status", 10, 0, kB, kNoIndex, nullptr, 0x888888, 398},
    {"StaticText117", K::Label, 5, 544, 213, 100, 20, "Description", 12, 0, 0, kNoIndex, nullptr, kUsual, 405},
};

const std::span<const Row> kEquipTab{kEquipTabRows};

} // namespace SheetLayout
