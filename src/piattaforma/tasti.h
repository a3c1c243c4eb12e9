#pragma once

#include <QKeyEvent>

// The key as the program compares it: a keypad digit keeps its keypad flag, so it differs
// from the digit above the letters.
inline int CodiceTasto(const QKeyEvent &evento)
{
    const int tasto = evento.key();
    const bool cifra = tasto >= Qt::Key_0 && tasto <= Qt::Key_9;
    return cifra && (evento.modifiers() & Qt::KeypadModifier) ? tasto | Qt::KeypadModifier : tasto;
}
