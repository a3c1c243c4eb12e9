#include "model/caricamentoscheda.h"

#include <QFileInfo>

#include "formati/percorsi.h"
#include "model/percorsiimmagine.h"

CaricamentoScheda::CaricamentoScheda(Piattaforma &piattaforma, QString cartellaBase, int maxRighe)
    : piattaforma(piattaforma), cartellaBase(std::move(cartellaBase)), maxRighe(maxRighe)
{
}

int CaricamentoScheda::CaricaRighe(const RigheScheda &righe, const AggiungiRiga &aggiungi)
{
    const qsizetype voci = righe.Immagini.size();
    aggiunte = 0;
    mancanti = 0;
    rifiutate.clear();
    parole.clear();
    for (qsizetype j = 0; j < voci; ++j) {
        const QString immagine = ImmagineLetta(righe.Immagini[j], cartellaBase);
        const QString parola = righe.Parole.value(j);
        // A picture that cannot be shown drops its line just like a missing one, rather than
        // leaving a half-built card behind; the teacher is told it is there, and why.
        if (!EsisteFile(immagine)) {
            ++mancanti;
        } else if (const RifiutoImmagine rifiuto = aggiungi(immagine, parola); rifiuto != RifiutoImmagine::Nessuno) {
            AggiungiRifiuto(immagine, rifiuto);
        } else {
            ++aggiunte;
            parole += parola.trimmed();
        }
        // Only a card with lines left unread hears of the limit.
        if (aggiunte == maxRighe && j + 1 < voci) {
            piattaforma.Messaggio(QStringLiteral("Raggiunto il limite massimo di linee imposto: ") + QString::number(maxRighe),
                                  QStringLiteral("Overflow"), Pulsanti::Ok, Icona::Avviso);
            break;
        }
    }
    return int(aggiunte);
}

void CaricamentoScheda::AggiungiRifiuto(const QString &immagine, RifiutoImmagine rifiuto)
{
    if (rifiuto != RifiutoImmagine::Nessuno && !rifiutate.contains(std::pair(immagine, rifiuto)))
        rifiutate.append({immagine, rifiuto});
}

QString CaricamentoScheda::ParoleAggiunte() const
{
    return parole;
}

void CaricamentoScheda::MessaggiFinali(const QString &commento) const
{
    // Spaces before the greeting stay: only the note after "#" is cut off. A greeting of
    // blanks alone would be an empty message box, so it is not shown.
    const QString saluto = commento.section(u'#', 0, 0);
    if (!saluto.trimmed().isEmpty())
        piattaforma.Messaggio(saluto, Icona::Informazione);
    if (!rifiutate.isEmpty()) {
        constexpr qsizetype Elencate = 5;
        QStringList righe{QStringLiteral("Alcune immagini della scheda ci sono ma non si possono mostrare:")};
        for (const auto &[immagine, rifiuto] : rifiutate.first(std::min(Elencate, rifiutate.size())))
            righe.append(QStringLiteral("«%1»: %2").arg(QFileInfo(immagine).fileName(), DescriviRifiuto(rifiuto)));
        if (rifiutate.size() > Elencate)
            righe.append(QStringLiteral("e altre %1.").arg(rifiutate.size() - Elencate));
        piattaforma.Messaggio(righe.join(u'\n'), Icona::Avviso);
    }
    if (mancanti > 0)
        piattaforma.Messaggio(QStringLiteral("Una o più immagini risultano mancanti\r\nprobabilmente dovuto a cancellazione o rinomina."),
                              Icona::Avviso);
}
