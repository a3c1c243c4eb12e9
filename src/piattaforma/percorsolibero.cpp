/*
 * Finds a path that no existing file holds, numbering from 2, and turns a title into a name any
 * system accepts.
 */
#include "piattaforma/percorsolibero.h"

#include <QFileInfo>

QString PercorsoLibero(const QDir &cartella, const QString &nome, const QString &estensione)
{
    QString percorso = cartella.filePath(nome + u'.' + estensione);
    // With "a.pdf" and "a (2).pdf" present, n reaches 3 and "a (3).pdf" is returned.
    for (int n = 2; QFileInfo::exists(percorso); ++n)
        percorso = cartella.filePath(QStringLiteral("%1 (%2).%3").arg(nome).arg(n).arg(estensione));
    return percorso;
}

QString NomeDiFile(const QString &titolo, const QString &riserva)
{
    QString nome;
    for (const QChar c : titolo)
        nome += c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c) ? c : QChar(u' ');
    // Windows drops trailing dots and spaces, and a leading dot hides a file elsewhere.
    nome = nome.simplified();
    // Trimming after each cut: ". x ." loses its last dot, then its first, leaving "x".
    while (nome.endsWith(u'.') || nome.startsWith(u'.'))
        nome = (nome.endsWith(u'.') ? nome.chopped(1) : nome.mid(1)).trimmed();
    return nome.isEmpty() ? riserva : nome;
}
