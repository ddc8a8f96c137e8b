# A small HTTP CONNECT proxy on loopback for the mail connection tests.
# Usage: connect_proxy.py PORT [USER PASSWORD]; with a user, a tunnel needs Basic credentials.
# Prints "READY" once it listens; runs until killed.
import base64
import socket
import sys
import threading


def pipe(source, target):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            target.sendall(data)
    except OSError:
        pass
    finally:
        for s in (source, target):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def serve(client, credentials):
    request = b""
    while b"\r\n\r\n" not in request:
        data = client.recv(4096)
        if not data:
            client.close()
            return
        request += data
    lines = request.split(b"\r\n")
    method, target, _ = lines[0].split(b" ", 2)
    headers = {l.split(b":", 1)[0].strip().lower(): l.split(b":", 1)[1].strip() for l in lines[1:] if b":" in l}
    if method != b"CONNECT":
        client.sendall(b"HTTP/1.1 405 Method Not Allowed\r\n\r\n")
        client.close()
        return
    if credentials and headers.get(b"proxy-authorization") != b"Basic " + credentials:
        client.sendall(b"HTTP/1.1 407 Proxy Authentication Required\r\n"
                       b"Proxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n\r\n")
        client.close()
        return
    host, port = target.rsplit(b":", 1)
    try:
        upstream = socket.create_connection((host.decode(), int(port)), timeout=5)
        upstream.settimeout(None)
    except OSError:
        client.sendall(b"HTTP/1.1 502 Bad Gateway\r\n\r\n")
        client.close()
        return
    client.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
    threading.Thread(target=pipe, args=(client, upstream), daemon=True).start()
    pipe(upstream, client)


def main():
    port = int(sys.argv[1])
    credentials = None
    if len(sys.argv) > 3:
        credentials = base64.b64encode(f"{sys.argv[2]}:{sys.argv[3]}".encode())
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", port))
    server.listen(16)
    print("READY", flush=True)
    while True:
        client, _ = server.accept()
        threading.Thread(target=serve, args=(client, credentials), daemon=True).start()


main()
