// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"

#include <QAccessibleWidget>

namespace bramur {

class TLabel;

// A label as a screen reader meets it: static text named by its caption,
// tied to the caption that explains it, and out of sight while it is empty,
// since an empty label draws nothing.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(TLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QString caption() const;
    QAccessibleInterface* sibling(Control control) const;
};

} // namespace bramur
