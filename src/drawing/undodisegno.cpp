/*
 * Keeps undo snapshots as XOR differences. Confronta finds the band of rows that differ, XORs the
 * older picture's words with the newer one's and run-length codes them. Ricostruisci copies the
 * newer picture and XORs the runs back in. After a change of size, format or colour table, it
 * starts from a zero-filled image of the old shape, and the stored words are the old ones
 * themselves. Each difference is taken against the next newer picture, so Annulla must walk
 * precedenti from its end.
 */
#include "drawing/undodisegno.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

bool StessaForma(const QImage &a, const QImage &b)
{
    // The colour table counts as part of the shape, so a palette change stores the whole old
    // picture.
    return a.size() == b.size() && a.format() == b.format() && a.colorTable() == b.colorTable();
}

bool RigheUguali(const QImage &a, const QImage &b, int riga)
{
    // Whole lines are compared, padding included; this is called only when both images share size
    // and format.
    return std::memcmp(a.constScanLine(riga), b.constScanLine(riga), a.bytesPerLine()) == 0;
}

// The words of `vecchia` XOR those of `nuova` (or alone, when nuova is null) as runs of equal
// words. QImage rows are whole 32-bit words and lie one after the other.
QList<quint32> Ripetizioni(const quint32 *vecchia, const quint32 *nuova, qsizetype parole)
{
    const auto parola = [&](qsizetype i) { return nuova ? vecchia[i] ^ nuova[i] : vecchia[i]; };
    QList<quint32> coppie;
    qsizetype i = 0;
    while (i < parole) {
        const quint32 valore = parola(i);
        qsizetype fine = i + 1;
        // A run stops at the largest quint32, so its count always fits in the pair's first word.
        while (fine < parole && fine - i < std::numeric_limits<quint32>::max() && parola(fine) == valore)
            ++fine;
        // Example: the words 5, 5, 5, 0 give the pairs (3, 5) and (1, 0).
        coppie << quint32(fine - i) << valore;
        i = fine;
    }
    return coppie;
}

void ApplicaRipetizioni(quint32 *destinazione, const QList<quint32> &coppie)
{
    for (qsizetype k = 0; k < coppie.size(); k += 2) {
        const quint32 valore = coppie[k + 1];
        // A zero XOR word leaves pixels unchanged, so it is skipped, but the pointer still
        // advances past its run.
        if (valore != 0)
            std::transform(destinazione, destinazione + coppie[k], destinazione, [valore](quint32 p) { return p ^ valore; });
        destinazione += coppie[k];
    }
}
} // namespace

void UndoDisegno::Salva(const QImage &immagine, int livelli)
{
    // Example: with 3 stored and the limit lowered to 1, one is dropped and one appended, leaving
    // 3. A limit of 0 drops one snapshot and stores nothing.
    if (Conteggio() >= std::max(livelli, 0))
        TogliPiuVecchia();
    if (livelli <= 0)
        return;
    if (ultima)
        precedenti.append(Confronta(*ultima, immagine));
    ultima = immagine;
}

QImage UndoDisegno::Annulla()
{
    if (!ultima)
        return {};
    const QImage risultato = *ultima;
    if (precedenti.isEmpty())
        ultima.reset();
    else
        ultima = Ricostruisci(precedenti.takeLast(), risultato);
    return risultato;
}

int UndoDisegno::Conteggio() const { return ultima ? int(precedenti.size()) + 1 : 0; }

qsizetype UndoDisegno::Memoria() const
{
    qsizetype byte = ultima ? ultima->sizeInBytes() : 0;
    for (const Differenza &differenza : precedenti)
        byte += qsizetype(sizeof(Differenza)) + (differenza.ripetizioni.size() + differenza.colori.size()) * qsizetype(sizeof(quint32));
    return byte;
}

void UndoDisegno::TogliPiuVecchia()
{
    if (!precedenti.isEmpty())
        precedenti.removeFirst();
    else
        ultima.reset();
}

UndoDisegno::Differenza UndoDisegno::Confronta(const QImage &vecchia, const QImage &nuova)
{
    Differenza differenza{vecchia.size(), vecchia.format(), vecchia.colorTable(), !StessaForma(vecchia, nuova), 0, {}};
    int prima = 0;
    int dopoUltima = vecchia.height();
    // Example: in 100 rows where only rows 40 to 59 differ, prima stops at 40 and dopoUltima at
    // 60. A whole difference keeps all rows.
    if (!differenza.intera) {
        while (prima < dopoUltima && RigheUguali(vecchia, nuova, prima))
            ++prima;
        while (dopoUltima > prima && RigheUguali(vecchia, nuova, dopoUltima - 1))
            --dopoUltima;
    }
    // Identical pictures store no runs, and Ricostruisci then returns an unchanged copy.
    if (prima == dopoUltima)
        return differenza;
    const auto parole = [prima](const QImage &immagine) { return reinterpret_cast<const quint32 *>(immagine.constScanLine(prima)); };
    differenza.primaRiga = prima;
    differenza.ripetizioni = Ripetizioni(parole(vecchia), differenza.intera ? nullptr : parole(nuova),
                                         (dopoUltima - prima) * vecchia.bytesPerLine() / qsizetype(sizeof(quint32)));
    return differenza;
}

QImage UndoDisegno::Ricostruisci(const Differenza &differenza, const QImage &nuova)
{
    QImage vecchia;
    if (!differenza.intera) {
        vecchia = nuova.copy();
    } else {
        vecchia = QImage(differenza.dimensione, differenza.formato);
        vecchia.setColorTable(differenza.colori);
        // A zero fill XOR-ed with the stored words gives back the old words themselves.
        vecchia.fill(0);
    }
    if (!differenza.ripetizioni.isEmpty())
        ApplicaRipetizioni(reinterpret_cast<quint32 *>(vecchia.scanLine(differenza.primaRiga)), differenza.ripetizioni);
    return vecchia;
}
