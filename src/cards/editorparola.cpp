/*
 * A line editor for one word or title, whose typed, pasted and middle-clicked text all pass the
 * same optional filtro check. Apri loads the text and takes the focus with everything selected,
 * and focusInEvent selects again once the focusing click has settled. Enter becomes the Invio
 * signal instead of reaching QLineEdit. A right-button release is reported as RilasciatoDestro
 * after QLineEdit's normal handling.
 */
#include "cards/editorparola.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

EditorParola::EditorParola(QWidget *genitore)
    : QLineEdit(genitore)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    // The right button cleans the word instead.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Dropped text would slip past the character rules.
    setAcceptDrops(false);
}

void EditorParola::Apri(const QString &testo)
{
    setText(testo);
    raise();
    show();
    setFocus();
    selectAll();
}

void EditorParola::Incolla(QClipboard::Mode modo)
{
    QString tenuti;
    // Only spaces and printable characters survive, so newlines and tabs from the clipboard are
    // dropped before filtro sees them; with no filtro set, every survivor is kept.
    for (QChar c : QGuiApplication::clipboard()->text(modo))
        if ((c == u' ' || c.isPrint()) && (!filtro || filtro(c)))
            tenuti += c;
    insert(tenuti);
}

void EditorParola::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        emit Invio();
        return;
    }
    // Paste is taken over so the clipboard passes Incolla's rules instead of going in through
    // QLineEdit's own insert.
    if (evento->matches(QKeySequence::Paste)) {
        Incolla(QClipboard::Clipboard);
        return;
    }
    const QString testo = evento->text();
    // Only single-character text is filtered; keys with no text, such as the arrows, pass straight
    // to QLineEdit.
    if (testo.size() == 1 && filtro && !filtro(testo.front()))
        return;
    QLineEdit::keyPressEvent(evento);
}

void EditorParola::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    // After the click that gave the focus has placed the caret, so typing replaces the whole text.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void EditorParola::mouseReleaseEvent(QMouseEvent *evento)
{
    // Middle-click pastes from the selection clipboard only where the system has one; elsewhere
    // the click falls through to QLineEdit.
    if (evento->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        Incolla(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(evento);
    if (evento->button() == Qt::RightButton)
        emit RilasciatoDestro();
}
