/*
 * Works out the size the main window must take in its present phase.
 */
#include "app/window_sizes.h"

#include <algorithm>

namespace window_sizes {

QSize enforced(QSize current, bool gamePhase)
{
    if (!gamePhase)
        return Splash;
    // For example, 1600 x 900 becomes 1687 x 900.
    return {std::max(current.width(), GameMinimum.width()), std::max(current.height(), GameMinimum.height())};
}

} // namespace window_sizes
