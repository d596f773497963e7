#pragma once

#include <QPalette>
#include <QString>

// Where two palettes first give a different colour, as "group G, role R",
// or nothing when they agree in every group and role.
inline QString firstPaletteDifference(const QPalette &actual, const QPalette &expected)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorGroup = QPalette::ColorGroup(group);
            const auto colorRole = QPalette::ColorRole(role);
            if (actual.color(colorGroup, colorRole) != expected.color(colorGroup, colorRole))
                return QStringLiteral("group %1, role %2").arg(group).arg(role);
        }
    }
    return {};
}
