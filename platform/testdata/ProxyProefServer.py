# A small HTTP proxy for the downloader's tests, on the Python standard library alone.
#   ProxyProefServer.py <tunnel|weiger> <log file>
# It listens on a free port of 127.0.0.1, which it prints first. "tunnel": a CONNECT request
# gets "200" and from then on the bytes go both ways unchanged (a tunnel); "weiger": a CONNECT
# is answered "403", as by a proxy that lets no tunnel through. A request that is no CONNECT
# (a plain proxy request such as "GET ftp://..."), which a proxy would carry out itself, is
# answered "502" in both modes. Every byte a client sends to the proxy, the request heads and
# what goes into a tunnel, is added to the log file as it came, so that a test can look for
# what should never reach a proxy in the clear.
import socket
import sys
import threading

soort, logpad = sys.argv[1:3]
slot = threading.Lock()
log = open(logpad, "ab")


def noteer(b):
    with slot:
        log.write(b)
        log.flush()


def door(van, naar, loggen):
    try:
        while True:
            d = van.recv(65536)
            if not d:
                break
            if loggen:
                noteer(d)
            naar.sendall(d)
    except OSError:
        pass
    for s in (naar, van):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def sessie(conn):
    kop = b""
    while b"\r\n\r\n" not in kop:
        d = conn.recv(4096)
        if not d:
            conn.close()
            return
        kop += d
    noteer(kop)
    eerste = kop.split(b"\r\n", 1)[0].decode("latin-1")
    delen = eerste.split(" ")
    if len(delen) < 2 or delen[0].upper() != "CONNECT":
        conn.sendall(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
        conn.close()
        return
    if soort != "tunnel":
        conn.sendall(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
        conn.close()
        return
    host, _, poort = delen[1].rpartition(":")
    try:
        doel = socket.create_connection((host.strip("[]"), int(poort)), timeout=10)
        doel.settimeout(None)
    except (OSError, ValueError):
        conn.sendall(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
        conn.close()
        return
    conn.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
    rest = kop.split(b"\r\n\r\n", 1)[1]
    if rest:
        noteer(rest)
        doel.sendall(rest)
    t = threading.Thread(target=door, args=(doel, conn, False), daemon=True)
    t.start()
    door(conn, doel, True)
    t.join(5)
    conn.close()
    doel.close()


server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(16)
print(server.getsockname()[1], flush=True)
while True:
    c, _ = server.accept()
    threading.Thread(target=sessie, args=(c,), daemon=True).start()
