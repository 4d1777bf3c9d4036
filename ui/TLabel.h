// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace bramur {

// A one-line text drawn straight onto what lies beneath. It sizes itself to
// its caption, keeping its left and top edges; an empty caption is measured
// as one blank and draws nothing.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitToCaption();
};

} // namespace bramur
