#pragma once
// Mac file type and creator codes ("TEXT"/"ttxt" for the program's text files). Linux files have no
// such codes, so these calls do nothing; they exist so the code that gives files their type reads
// as it does on a system that has them.
#include <QString>

namespace MacFileType {
inline void SetTypeAndCreator(const QString& /*path*/, const QString& /*type*/, const QString& /*creator*/) {}
} // namespace MacFileType
