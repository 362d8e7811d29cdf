// SPDX-License-Identifier: GPL-3.0-or-later
// The game draws with WebGL where the browser has a graphics processor to draw with. Where its
// WebGL is itself drawn in software (SwiftShader, llvmpipe: no processor, or one the browser will
// not use), SDL's own software renderer draws the same frames for less, as on a desktop without
// one. A browser tells by refusing a context that would be a "major performance caveat", or by
// the name of the renderer behind its WebGL. SDL's software renderer makes its picture as large
// as the page's points, not the screen's pixels, so it fills only a canvas as large as that.
Module.preRun = Module.preRun || [];
Module.preRun.push(function plometRenderer() {
  const probe = document.createElement('canvas');
  const context = probe.getContext('webgl', { failIfMajorPerformanceCaveat: true });
  const names = context && context.getExtension('WEBGL_debug_renderer_info');
  const renderer = names ? String(context.getParameter(names.UNMASKED_RENDERER_WEBGL)) : '';
  // ?renderer=webgl or ?renderer=software in the address chooses one whatever the browser has,
  // so that a test plays both. Module.renderer tells the page's tests and benchmark which draws.
  const asked = new URLSearchParams(location.search).get('renderer');
  const software = asked === 'software' || asked === 'webgl' ? asked === 'software'
                 : !context || /SwiftShader|llvmpipe|softpipe|Software|Basic Render/i.test(renderer);
  Module.renderer = 'webgl';
  if (software) {
    Module.renderer = 'software';
    ENV.SDL_RENDER_DRIVER = 'software';
    ENV.SDL_VIDEO_HIGHDPI_DISABLED = '1';
  }
  const lose = context && context.getExtension('WEBGL_lose_context');
  if (lose) lose.loseContext();
});
