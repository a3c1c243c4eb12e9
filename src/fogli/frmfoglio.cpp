/*
 * A dialog that lets the user choose the worksheet's type and options, shows a preview of its
 * first page and prints it on accept. Every option change calls Aggiorna. Aggiorna lays out the
 * sheet again from the stored card, paints page 0 at PixelPerMm screen pixels a millimetre and
 * updates the page count. Stampa passes the same options and folder to StampaFoglio, then closes
 * the dialog.
 */
#include "fogli/frmfoglio.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "piattaforma/piattaforma.h"
#include "fogli/stampafoglio.h"

namespace {
// The view of the first page: an A4 printable area at this many screen pixels a millimetre.
constexpr double PixelPerMm = 1.7;
} // namespace

FrmFoglio::FrmFoglio(QWidget *proprietario, Piattaforma &piattaforma, SchedaStampabile scheda, bool minuscoleIniziali,
                     QString cartella)
    : QDialog(proprietario)
    , piattaforma(piattaforma)
    , scheda(std::move(scheda))
    , cartella(std::move(cartella))
{
    setWindowTitle(QStringLiteral("Stampa scheda"));
    auto *tipo = new QGroupBox(QStringLiteral("Foglio"));
    auto *colonnaTipi = new QVBoxLayout(tipo);
    tipi = new QButtonGroup(this);
    const QStringList nomi = {QStringLiteral("&Caselle"), QStringLiteral("Da &ricalcare"),
                              QStringLiteral("&Tessere da ritagliare")};
    for (int i = 0; i < nomi.size(); ++i) {
        auto *scelta = new QRadioButton(nomi[i]);
        scelta->setObjectName(QStringLiteral("Tipo%1").arg(i));
        // The button's id is cast straight to TipoFoglio in Opzioni, so the order of nomi has to
        // follow that enum's order.
        tipi->addButton(scelta, i);
        colonnaTipi->addWidget(scelta);
    }
    // The group is exclusive, so one button stays checked and checkedId never gives -1.
    tipi->button(0)->setChecked(true);
    minuscole = new QCheckBox(QStringLiteral("Lettere &minuscole"));
    minuscole->setObjectName(QStringLiteral("ChkMinuscole"));
    minuscole->setChecked(minuscoleIniziali);
    primaLettera = new QCheckBox(QStringLiteral("&Prima lettera già scritta"));
    primaLettera->setObjectName(QStringLiteral("ChkPrimaLettera"));
    dueCopie = new QCheckBox(QStringLiteral("&Due copie per pagina"));
    dueCopie->setObjectName(QStringLiteral("ChkDueCopie"));

    anteprima = new QLabel;
    anteprima->setObjectName(QStringLiteral("Anteprima"));
    anteprima->setFrameShape(QFrame::Box);
    pagine = new QLabel;
    pagine->setObjectName(QStringLiteral("Pagine"));

    auto *pulsanti = new QDialogButtonBox;
    QPushButton *stampa = pulsanti->addButton(QStringLiteral("&Stampa"), QDialogButtonBox::AcceptRole);
    stampa->setObjectName(QStringLiteral("Stampa"));
    stampa->setDefault(true);
    pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &FrmFoglio::Stampa);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *scelte = new QVBoxLayout;
    scelte->addWidget(tipo);
    for (QCheckBox *casella : {minuscole, primaLettera, dueCopie}) {
        scelte->addWidget(casella);
        // Each checkbox redraws the view on every toggle.
        connect(casella, &QCheckBox::toggled, this, &FrmFoglio::Aggiorna);
    }
    scelte->addStretch();
    scelte->addWidget(pagine);
    // A switch unchecks one button and checks another: the view is drawn once, for the latter.
    connect(tipi, &QButtonGroup::idToggled, this, [this](int, bool scelto) {
        if (scelto)
            Aggiorna();
    });
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(scelte);
    corpo->addWidget(anteprima);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(corpo);
    tutto->addWidget(pulsanti);
    // The first preview is drawn before the dialog is shown.
    Aggiorna();
}

OpzioniFoglio FrmFoglio::Opzioni() const
{
    OpzioniFoglio opzioni;
    opzioni.tipo = TipoFoglio(tipi->checkedId());
    opzioni.minuscole = minuscole->isChecked();
    opzioni.primaLettera = primaLettera->isChecked();
    // Two copies when checked, otherwise one; ImpaginaFoglio gets the count through the options.
    opzioni.copie = dueCopie->isChecked() ? 2 : 1;
    return opzioni;
}

void FrmFoglio::Aggiorna()
{
    // The view lays out for a PDF page; the printer's page may differ by a few millimetres.
    const Foglio foglio = ImpaginaFoglio(scheda.titolo, scheda.righe, Opzioni(), AreaPdfMm, MisuraFoglio);
    const qreal dpr = devicePixelRatioF();
    // The image is sized in device pixels and tagged with the ratio. DipingiFoglio divides the
    // device's width by that ratio, so the scale stays PixelPerMm: with a ratio of 2 the image is
    // twice as wide, and the scale is unchanged.
    QImage pagina((AreaPdfMm * PixelPerMm * dpr).toSize(), QImage::Format_RGB32);
    pagina.setDevicePixelRatio(dpr);
    pagina.fill(Qt::white);
    QPainter pittore(&pagina);
    // The returned callable is run at once, while the local foglio and the member scheda it refers
    // to are alive.
    PagineFoglio(foglio, scheda)(pittore, AreaPdfMm, 0);
    // The painter is ended before the image becomes a pixmap, so the page is complete.
    pittore.end();
    anteprima->setPixmap(QPixmap::fromImage(pagina));
    pagine->setText(foglio.pagine.size() == 1 ? QStringLiteral("1 pagina")
                                              : QStringLiteral("%1 pagine").arg(foglio.pagine.size()));
}

void FrmFoglio::Stampa()
{
    StampaFoglio(piattaforma, scheda, Opzioni(), cartella);
    // The dialog closes only after StampaFoglio returns.
    accept();
}
