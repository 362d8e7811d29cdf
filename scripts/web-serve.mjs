// SPDX-License-Identifier: GPL-3.0-or-later
// A small web server for trying the page: serves one folder, compressed as a real host would
// (brotli or gzip, whichever the browser takes), with the headers that make the page
// cross-origin isolated, so that the game runs with threads.
//   node scripts/web-serve.mjs FOLDER [--port N] [--host ADDRESS] [--no-isolation]
//                              [--scenarios FOLDER]
// --no-isolation serves without those headers (the page then runs without threads);
// --scenarios also serves a folder of headless scenarios under scenarios/.
// It prints "serving http://HOST:PORT/" once it listens (port 0 picks a free one).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const usage = 'usage: node scripts/web-serve.mjs FOLDER [--port N] [--host ADDRESS] [--no-isolation] [--scenarios FOLDER]';
const args = process.argv.slice(2);
let root = null, port = 8080, host = '127.0.0.1', isolation = true, scenarios = null;
for (let i = 0; i < args.length; ++i) {
  const a = args[i];
  if (a === '--port') port = Number(args[++i]);
  else if (a === '--host') host = args[++i];
  else if (a === '--no-isolation') isolation = false;
  else if (a === '--scenarios') scenarios = resolve(args[++i]);
  else if (!a.startsWith('--') && root === null) root = resolve(a);
  else {
    console.error(usage);
    process.exit(2);
  }
}
if (root === null || !Number.isInteger(port) || port < 0 || port > 65535 || !host) {
  console.error(usage);
  process.exit(2);
}

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
// Pictures are compressed already; everything else shrinks.
const compressible = (type) => !/^image\/png/.test(type);

// The file a request names, inside its folder; nothing outside it is ever read.
const fileFor = (pathname) => {
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  let base = root;
  if (scenarios && decoded.startsWith('/scenarios/')) {
    base = scenarios;
    decoded = decoded.slice('/scenarios'.length);
  }
  const file = resolve(join(base, decoded.endsWith('/') ? decoded + 'index.html' : decoded));
  return file === base || file.startsWith(base + sep) ? file : null;
};

// Compressed copies, made once per file and kept while its modification time stands.
const compressed = new Map();
const encodedBody = async (file, info, encoding) => {
  const key = file + '\0' + encoding;
  const known = compressed.get(key);
  if (known && known.mtime === info.mtimeMs) return known.body;
  const bytes = await readFile(file);
  const body = encoding === 'br'
    ? brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 9, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } })
    : gzipSync(bytes, { level: 9 });
  compressed.set(key, { mtime: info.mtimeMs, body });
  return body;
};

const server = createServer(async (request, response) => {
  const headers = { 'Cache-Control': 'no-cache', 'X-Content-Type-Options': 'nosniff' };
  if (isolation) {
    headers['Cross-Origin-Opener-Policy'] = 'same-origin';
    headers['Cross-Origin-Embedder-Policy'] = 'require-corp';
    headers['Cross-Origin-Resource-Policy'] = 'same-origin';
  }
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { ...headers, Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = fileFor(new URL(request.url, 'http://localhost').pathname);
  let info = null;
  try {
    info = file && (await stat(file));
  } catch {
    info = null;
  }
  if (!info || !info.isFile()) {
    response.writeHead(404, { ...headers, 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  const type = types[extname(file)] || 'application/octet-stream';
  const accepted = String(request.headers['accept-encoding'] || '');
  const encoding = !compressible(type) ? null : /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : null;
  try {
    const body = encoding ? await encodedBody(file, info, encoding) : await readFile(file);
    if (encoding) headers['Content-Encoding'] = encoding;
    headers['Vary'] = 'Accept-Encoding';
    response.writeHead(200, { ...headers, 'Content-Type': type, 'Content-Length': body.length });
    response.end(request.method === 'HEAD' ? undefined : body);
  } catch {
    response.writeHead(500, headers).end();
  }
});

server.listen(port, host, () => {
  const address = server.address();
  const shown = address.family === 'IPv6' ? `[${address.address}]` : address.address;
  console.log(`serving http://${shown}:${address.port}/`);
});
