#pragma once
// Tests of files the user may not read or write run as root too, and root passes every permission
// bit. While a PermissionBits object lives, the calling thread is held to the bits as an ordinary
// user is: the two capabilities that let root pass them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) are
// taken out of its effective set, and put back when the object goes. The kernel itself then refuses
// the file, so no code under test can tell the difference or get round it. For an ordinary user
// nothing changes. A test asserts Holds() (or that the file will not open) before it relies on it.
class PermissionBits {
public:
    PermissionBits();
    ~PermissionBits();
    PermissionBits(const PermissionBits&) = delete;
    PermissionBits& operator=(const PermissionBits&) = delete;

    // True when the thread is held to the permission bits now.
    static bool Holds();

private:
    bool m_dropped = false;
};
