#include "cards/editorparola.h"

#include <QKeyEvent>
#include <QTimer>

EditorParola::EditorParola(QWidget *genitore)
    : QLineEdit(genitore)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    // The right button cleans the word instead.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void EditorParola::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        emit Invio();
        return;
    }
    const QString testo = evento->text();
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
    QLineEdit::mouseReleaseEvent(evento);
    if (evento->button() == Qt::RightButton)
        emit RilasciatoDestro();
}
