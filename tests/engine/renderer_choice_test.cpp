// SPDX-License-Identifier: GPL-3.0-or-later
// Which renderer a window gets: GL drivers that rasterise on the processor are told from the
// hardware ones by the name they give.

#include <gtest/gtest.h>

#include "engine/render/renderer.h"

namespace eng {
namespace {

TEST(RendererChoice, SoftwareGlDriversAreToldByTheirName) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  for (const Case& c : {
           Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
           Case{"Mesa X11 / swrast", true}, Case{"Software Rasterizer", true},
           Case{"Google SwiftShader", true}, Case{"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
           Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
           Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
           Case{"NVIDIA GeForce GTX 1050/PCIe/SSE2", false}, Case{"virgl", false},
           Case{"", false},  // not a GL renderer at all
       }) {
    EXPECT_EQ(isSoftwareGl(c.glRenderer), c.software) << c.glRenderer;
  }
}

}  // namespace
}  // namespace eng
