/*
 * Path strings that treat both '/' and '\' as separators: splitting off the name and its parts,
 * joining a folder and a name, and a case-insensitive replace; only EsisteFile touches the file
 * system.
 */
#include "formati/percorsi.h"

#include <QFileInfo>

namespace {
bool Separatore(QChar c) { return c == u'/' || c == u'\\'; }

QString ParteNome(const QString &percorso)
{
    // With neither separator both searches give -1, so the whole path is the name.
    const qsizetype ultimo = std::max(percorso.lastIndexOf(u'/'), percorso.lastIndexOf(u'\\'));
    return percorso.mid(ultimo + 1);
}
} // namespace

bool EsisteFile(const QString &percorso)
{
    // Qt warns on empty names and names holding a NUL; both simply do not exist.
    return !percorso.isEmpty() && !percorso.contains(QChar(0)) && QFileInfo::exists(percorso);
}

QString UnisciPercorso(const QString &cartella, const QString &nome)
{
    QString risultato = cartella;
    // An empty folder still gets a '/', so joining "" and "a" gives "/a"; one leading separator on
    // the name is dropped so it is not doubled.
    if (risultato.isEmpty() || !Separatore(risultato.back()))
        risultato += u'/';
    return risultato + (!nome.isEmpty() && Separatore(nome.front()) ? nome.mid(1) : nome);
}

QString ParteDelPercorso(const QString &percorso, int modo)
{
    if (percorso.isEmpty())
        return {};
    const QString nome = ParteNome(percorso);
    if (modo == NomeBase) {
        // The base stops at the first dot and the extension starts after the last one: "a.tar.gz"
        // gives "a" and "gz".
        const qsizetype punto = nome.indexOf(u'.');
        return punto < 0 ? QString() : nome.left(punto);
    }
    const qsizetype punto = nome.lastIndexOf(u'.');
    return punto < 0 ? nome : nome.mid(punto + 1);
}

QString SostituisciTesto(const QString &testo, const QString &cerca, const QString &sostituto, int conteggio)
{
    if (cerca.isEmpty())
        return testo;
    QString risultato = testo;
    qsizetype posizione = 0;
    int fatte = 0;
    // The search resumes past the inserted text, so a replacement containing the searched text is
    // never replaced again; a count of 0 replaces every match.
    while ((posizione = risultato.indexOf(cerca, posizione, Qt::CaseInsensitive)) >= 0) {
        risultato.replace(posizione, cerca.size(), sostituto);
        if (conteggio != 0 && ++fatte == conteggio)
            break;
        posizione += sostituto.size();
    }
    return risultato;
}
