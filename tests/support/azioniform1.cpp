/*
 * Helpers that drive the main window as a user would, by key events sent to it.
 */
#include "support/azioniform1.h"

#include <QTest>

#include "cards/immaginariga.h"
#include "support/bancoform1.h"

void Digita(QWidget *destinatario, QChar carattere)
{
    // The key code comes from the upper-case letter and the text from the character itself, so
    // accented letters arrive intact.
    QTest::sendKeyEvent(QTest::Click, destinatario, Qt::Key(carattere.toUpper().unicode()), QString(carattere),
                        Qt::NoModifier);
}

void RigheInProgetto(BancoForm1 &banco, const QStringList &parole)
{
    QTest::keyClick(banco.form->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    for (const QString &parola : parole) {
        banco.form->RigaAggiungi(parola, false);
        banco.form->Image1.back()->percorso = banco.Immagine(parola + QStringLiteral(".png"));
    }
}
