#pragma once

namespace dw {

/// One benchmark for each view of the gallery, which exists only once the samples have registered.
void registerViewBenchmarks();

}  // namespace dw
