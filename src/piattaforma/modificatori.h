#pragma once

#include <Qt>

// Modifier keys as the program compares them: Shift 1, Ctrl 2, Alt 4, added.
constexpr int ValoreModificatori(Qt::KeyboardModifiers modificatori)
{
    return (modificatori & Qt::ShiftModifier ? 1 : 0) + (modificatori & Qt::ControlModifier ? 2 : 0)
           + (modificatori & Qt::AltModifier ? 4 : 0);
}
