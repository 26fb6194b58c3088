#include "content/gallery/gallery_props.hpp"

namespace content::gallery {

void buildPropRows(engine::Scene&, float) {}

}  // namespace content::gallery
