#pragma once

#include <QChar>
#include <QStringList>

class QWidget;
struct BancoForm1;

// Types a character as a keyboard does; accented letters need the explicit text.
void Digita(QWidget *destinatario, QChar carattere);

// Project mode on a started bench, with a line for each word, each with its picture.
void RigheInProgetto(BancoForm1 &banco, const QStringList &parole);
