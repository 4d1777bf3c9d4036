// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FacePainter.h"

#include "FaceSections.h"

namespace bramur {

// Hands out the finished pictures by forwarding to the painters in the face namespace. It keeps
// nothing between calls, so every call goes through to a painter.
QImage FacePainter::capFace()
{
    return face::paintCapMan();
}

QImage FacePainter::profileFace()
{
    return face::paintProfileMan();
}

QImage FacePainter::balaclavaFace()
{
    return face::paintBalaclavaMan();
}

QImage FacePainter::stubblyFace()
{
    return face::paintStubblyMan();
}

QImage FacePainter::girl(bool turned)
{
    return face::paintGirl(turned);
}

} // namespace bramur
