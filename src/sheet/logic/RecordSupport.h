#pragma once
// Small helpers shared by the sheet's recompute operations (abilities, saves, attacks, armour
// class, slots, hit points): text colours of fields and labels, and the slot index check of the
// weapon and armour control arrays.
#include "core/Exceptions.h"
#include "platform/Controls.h"
#include "sheet/layout/CharacterW.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <string>

namespace RecordSupport {

inline const QColor kBlack = QColor(0, 0, 0);
inline const QColor kRed = QColor(255, 0, 0);
// A DEX part of the armour class held down by a worn item's maximum.
inline const QColor kCapRed = QColor(200, 0, 0);

// The text colour of a field (its text) or a label (its caption), in every colour group.
using Controls::SetTextColour;
using Controls::TextColour;

// The weapon and armour slots are numbered 1 to CharacterW::kSlots; anything else is a caller's
// mistake.
inline std::size_t Slot(int index)
{
    if (index < 1 || index > CharacterW::kSlots)
        throw OutOfBoundsException("Slot index " + std::to_string(index) + " is not 1 to "
                                   + std::to_string(CharacterW::kSlots));
    return std::size_t(index);
}

// Keeps a sheet's cascade from starting again inside itself: the first guard on the sheet's flag
// enters, guards made while it lives do not (their pass returns at once).
//
//     const RecordSupport::CascadeGuard guard(m_armorClassPass);
//     if (!guard.Entered())
//         return;
class CascadeGuard {
public:
    explicit CascadeGuard(bool& running) : m_running(running), m_entered(!running) { m_running = true; }
    ~CascadeGuard()
    {
        if (m_entered)
            m_running = false;
    }
    CascadeGuard(const CascadeGuard&) = delete;
    CascadeGuard& operator=(const CascadeGuard&) = delete;
    bool Entered() const { return m_entered; }

private:
    bool& m_running;
    bool m_entered;
};

} // namespace RecordSupport
