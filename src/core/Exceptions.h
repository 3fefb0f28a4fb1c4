#pragma once
// The failure kinds the program distinguishes. C++ has no null-object or bounds exceptions of its
// own, so the checked lookups (Control<T>, indexed accesses) throw these. Nothing lets them cross
// Qt's event loop: the handler wrapper and QApplication::notify hand them to the unhandled-failure
// message, which lets the program go on.
#include <stdexcept>
#include <string>

class NilObjectException : public std::runtime_error {
public:
    explicit NilObjectException(const std::string& what) : std::runtime_error(what) {}
};

class OutOfBoundsException : public std::runtime_error {
public:
    explicit OutOfBoundsException(const std::string& what) : std::runtime_error(what) {}
};
