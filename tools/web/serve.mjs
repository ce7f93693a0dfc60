// Serves the browser build on 127.0.0.1 with the MIME types browsers insist on (application/wasm
// for streaming compilation), gzip for clients that take it, and no caching, so a rebuilt game is
// what the next reload gets.
//   node tools/web/serve.mjs [--root build/web] [--port 8000]   (--port 0: any free port)
// Prints "serving http://127.0.0.1:PORT/" once it listens.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const options = { root: 'build/web', port: '8000' };
for (let i = 2; i + 1 < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
const root = resolve(options.root);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
  '.css': 'text/css',
};
const gzipped = new Map(); // path -> { mtime, bytes }

async function body(path, gzip) {
  const bytes = await readFile(path);
  if (!gzip) return bytes;
  const { mtimeMs } = await stat(path);
  const hit = gzipped.get(path);
  if (hit && hit.mtime === mtimeMs) return hit.bytes;
  const packed = gzipSync(bytes, { level: 9 });
  gzipped.set(path, { mtime: mtimeMs, bytes: packed });
  return packed;
}

const server = createServer(async (req, res) => {
  try {
    const url = new URL(req.url, 'http://127.0.0.1');
    let path = normalize(join(root, decodeURIComponent(url.pathname)));
    // Nothing outside the build folder, whatever the address says.
    if (path !== root && !path.startsWith(root + sep)) throw Object.assign(new Error(), { code: 'ENOENT' });
    if ((await stat(path)).isDirectory()) path = join(path, 'index.html');
    const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    const data = await body(path, gzip);
    res.writeHead(200, {
      'Content-Type': types[extname(path)] || 'application/octet-stream',
      'Content-Length': data.length,
      'Cache-Control': 'no-store',
      ...(gzip ? { 'Content-Encoding': 'gzip' } : {}),
    });
    res.end(req.method === 'HEAD' ? undefined : data);
  } catch (e) {
    const missing = e.code === 'ENOENT' || e.code === 'ENOTDIR';
    res.writeHead(missing ? 404 : 500, { 'Content-Type': 'text/plain' });
    res.end(missing ? 'not found\n' : 'server error\n');
  }
});
server.listen(Number(options.port), '127.0.0.1', () => {
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
