#pragma once
// Things that are no regular file, put where the program means to write one: a named pipe, a device
// node, a folder, and a symbolic link to each. A write must leave every one of them as it was: a
// write through a new file renamed over the target would put a file in place of a device node (or
// of the pipe, or of the link's target).
//
// The device node is the test's own (a character device like /dev/null, made in the test's folder),
// which only root may make: elsewhere Make() answers false and the test skips that case. The link to
// a device leads to such a node of the test's own too, never to one of the system's: a fault this
// test catches, run as root, would replace the device the link leads to. Without root's rights it
// leads to /dev/null, which such a user cannot replace.
#include <QString>

#include <ostream>

namespace HostileTargets {

enum class Kind { Pipe, Device, Folder, LinkToPipe, LinkToDevice, LinkToFolder };

inline constexpr Kind kAll[] = {Kind::Pipe,       Kind::Device,       Kind::Folder,
                                Kind::LinkToPipe, Kind::LinkToDevice, Kind::LinkToFolder};

const char* Name(Kind kind);
inline void PrintTo(Kind kind, std::ostream* os)
{
    *os << Name(kind);
}

// Makes `kind` at `path` (anything there is removed first); a link's own target goes into `aside`,
// a folder of the test's. False when it cannot be made here (a device node without root's rights).
bool Make(Kind kind, const QString& path, const QString& aside);

// What lies at `path` (the entry itself, a link's text, and what it leads to), to compare before
// and after a write.
QString Look(const QString& path);

// Permission bits stop none of root's writes, and the tests run as root on the build machines. A
// test of what an ordinary user may not write begins with this: run as root, it runs the same test
// again as the user "nobody" (with a temporary and home folder of that user's own) and fails unless
// that run passes, and returns true: the test ends there. Run as any other user it returns false,
// and the test goes on. The run as "nobody" reads a copy of the test program, the shipped data
// folder and the fixtures in a temporary folder open to all, so it runs wherever root keeps the
// checkout (root's home folder, which no other user may enter, included).
bool RanAsOrdinaryUser();

} // namespace HostileTargets
