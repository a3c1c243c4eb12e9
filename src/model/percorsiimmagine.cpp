/*
 * Converts picture paths between the native form and the form stored relative to the base folder,
 * and both directions share one normalisation of that folder.
 */
#include "model/percorsiimmagine.h"

#include <QDir>

#include "formati/percorsi.h"

namespace {
// F with "/" separators and no separator at its end, so that F + "/" starts its contents.
QString Base(const QString &cartellaBase)
{
    QString base = QDir::fromNativeSeparators(cartellaBase);
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}
} // namespace

QString ImmagineDaSalvare(const QString &percorso, const QString &cartellaBase)
{
    const QString base = Base(cartellaBase);
    const QString normale = QDir::fromNativeSeparators(percorso);
    if (cartellaBase.isEmpty() || !normale.startsWith(base + u'/'))
        return QDir::toNativeSeparators(percorso);
    return QStringLiteral("..") + normale.mid(base.size()).replace(u'/', u'\\');
}

QString ImmagineLetta(const QString &testo, const QString &cartellaBase)
{
    QString percorso = SostituisciTesto(testo, QStringLiteral(".."), Base(cartellaBase), 0);
    return QDir::toNativeSeparators(percorso.replace(u'\\', u'/'));
}
