// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace bramur {

// Tells screen readers what the window and its controls are: the window is
// a frame named by its title, labels and pictures get the interfaces in
// AccessibleLabel and AccessibleImage, and the buttons keep Qt's own.
class AccessibleFactory {
public:
    // Before the window is made, so that its interfaces come from here.
    static void install();

private:
    static QAccessibleInterface* create(const QString& className, QObject* object);
};

} // namespace bramur
