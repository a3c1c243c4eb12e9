#include "cards/vocimenu.h"

#include "formati/spazi.h"

namespace {
// The mark is looked for in the text without its surrounding blanks, but the blank goes at
// that position of the whole text: with leading blanks it lands before the mark, which stays.
bool TogliSegno(QString &testo, QChar segno)
{
    const qsizetype posizione = TogliSpazi(testo).indexOf(segno);
    if (posizione < 0)
        return false;
    testo[posizione] = u' ';
    return true;
}
} // namespace

QList<VoceMenu> VociMenu(const QStringList &testi)
{
    QList<VoceMenu> voci;
    for (QString testo : testi) {
        VoceMenu voce;
        voce.spuntata = TogliSegno(testo, u'#');
        if (TogliSegno(testo, u'@')) {
            testo = TogliSpazi(testo);
            voce.disabilitata = true;
        }
        if (TogliSpazi(testo) == u"-")
            voce = {QString(), false, false, true};
        else
            voce.testo = testo;
        voci.append(voce);
    }
    return voci;
}
