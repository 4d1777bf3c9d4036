// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "AccessibleFactory.h"

#include "AccessibleImage.h"
#include "AccessibleLabel.h"
#include "TForm1.h"
#include "TImage.h"
#include "TLabel.h"

#include <QAccessible>

namespace bramur {

namespace {

template <typename T>
bool isClass(const QString& className)
{
    return className == QLatin1StringView(T::staticMetaObject.className());
}

} // namespace

void AccessibleFactory::install()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(&AccessibleFactory::create);
}

QAccessibleInterface* AccessibleFactory::create(const QString& className, QObject* object)
{
    // Qt asks for each class up the hierarchy, the object's own first.
    if (isClass<TForm1>(className))
        return new QAccessibleWidget(static_cast<TForm1*>(object), QAccessible::Window);
    if (isClass<TLabel>(className))
        return new AccessibleLabel(static_cast<TLabel*>(object));
    if (isClass<TImage>(className))
        return new AccessibleImage(static_cast<TImage*>(object));
    return nullptr;
}

} // namespace bramur
