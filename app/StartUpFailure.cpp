// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "StartUpFailure.h"

#include "GameTexts.h"

#include <QMessageBox>

#include <cstdlib>

namespace bramur {

int reportStartUpFailure(const QString& message)
{
    QMessageBox::critical(nullptr, QString::fromUtf8(windowTitle), message);
    return EXIT_FAILURE;
}

} // namespace bramur
