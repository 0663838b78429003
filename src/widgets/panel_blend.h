// Blending a panel's shadow and body (its two layers) onto the work page, as two drawPanel calls leave the
// pixels: where both cover a pixel, the lower's blend then the upper's, in one pass.
#pragma once

#include <vector>

#include "platform/raster.h"
#include "widgets/panel_layers.h"

namespace noosle {

// Within the work clip. Over the untouched backdrop the blends are the backdrop's kept ones.
void blendLayers(PanelPainting& painting, const Layer& lower, const Layer& upper);

// Within each of the disjoint clips, the rows walked once: each row's spans are made once for all the clips
// that take it in, and within each clip rows alike (a straight edge, a steep curve) are blended as one block,
// as blendLayers does within one clip.
void blendLayersWithin(PanelPainting& painting, const Layer& lower, const Layer& upper, const std::vector<Clip>& clips);

}  // namespace noosle
