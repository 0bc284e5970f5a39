// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pack that cannot be run, shown to whoever started it: from a launcher
// or a file manager nobody reads standard error.

#include "pack/pack.h"

#include <QDialog>

#include <vector>

namespace quiz::app {

// A window that names the pack's folder and lists every problem found in
// it, as --check-pack lists them; it closes with its Close button.
class RefusedPackWindow : public QDialog {
    Q_OBJECT
public:
    RefusedPackWindow(const QString &dir, const std::vector<pack::Problem> &problems, QWidget *parent = nullptr);
};

} // namespace quiz::app
