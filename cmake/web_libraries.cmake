# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries of the browser build, as scripts/web-libraries.sh installs them into
# PLOMET_WEB_PREFIX, under the names the desktop build finds its own by, so that every target
# links them alike.

set(PLOMET_WEB_PREFIX "" CACHE PATH "Where scripts/web-libraries.sh installed the browser's libraries")
if(NOT EXISTS "${PLOMET_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "PLOMET_WEB_PREFIX (${PLOMET_WEB_PREFIX}) holds no libraries: build with scripts/web.sh")
endif()

function(plomet_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(name ${ARGN})
    list(APPEND files "${PLOMET_WEB_PREFIX}/lib/lib${name}.a")
  endforeach()
  # Each library before the ones it calls: the linker reads them once, in this order.
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}"
                        INTERFACE_INCLUDE_DIRECTORIES "${PLOMET_WEB_PREFIX}/include")
endfunction()

plomet_web_library(PkgConfig::SDL2 SDL2_image SDL2_ttf SDL2_mixer harfbuzz freetype SDL2)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${PLOMET_WEB_PREFIX}/include/SDL2")
plomet_web_library(box2d::box2d box2d)
plomet_web_library(JPEG::JPEG jpeg)
plomet_web_library(nlohmann_json::nlohmann_json)
