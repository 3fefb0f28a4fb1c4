#include "classapply/CreatureClassApplier.h"

namespace ClassApply {

void ReadCRclassFile(ApplyTarget& /*target*/, const QString& /*classFile*/)
{
    // Filled by the monster generator's creature class application.
}

} // namespace ClassApply
