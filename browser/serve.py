#!/usr/bin/python3
"""Serves the browser build's static site on this machine.

Binds to the loopback address unless told otherwise (--host 0.0.0.0 lets a phone on the
same network open the page). Prints the address once it listens, then serves until
stopped. Port 0 takes any free port (the browser test does that).
"""
import argparse
import functools
import http.server
import os
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".svg": "image/svg+xml",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # A rebuilt game must reach the next reload, not a cached copy of the last one.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None

    def log_message(self, fmt, *args):
        if os.environ.get("WW_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--dir", required=True, help="the site folder (build-web/site)")
    ap.add_argument("--host", default="127.0.0.1", help="address to listen on (loopback by default)")
    ap.add_argument("--port", type=int, default=8080, help="port; 0 takes any free one")
    args = ap.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"serve: {args.dir} holds no index.html; build it first (./web --build-only)")

    handler = functools.partial(Handler, directory=args.dir)
    server = None
    # A busy port is common (another ./web); try the next few before giving up.
    for port in [args.port] if args.port == 0 else range(args.port, args.port + 20):
        try:
            server = http.server.ThreadingHTTPServer((args.host, port), handler)
            break
        except OSError as e:
            last = e
    if server is None:
        sys.exit(f"serve: cannot listen on {args.host} ports {args.port}-{args.port + 19}: {last}")
    host, port = server.server_address[:2]
    shown = "localhost" if host == "127.0.0.1" else host
    print(f"Whiskerwall is at http://{shown}:{port}/  (Ctrl+C stops the server)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
