#pragma once

#include <QGuiApplication>

// The wait pointer for the life of a long operation.
struct PuntatoreAttesa {
    PuntatoreAttesa() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PuntatoreAttesa() { QGuiApplication::restoreOverrideCursor(); }
    PuntatoreAttesa(const PuntatoreAttesa &) = delete;
    PuntatoreAttesa &operator=(const PuntatoreAttesa &) = delete;
};
