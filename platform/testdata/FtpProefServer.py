# A small FTP server for the downloader's tests, on the Python standard library alone.
#   FtpProefServer.py <folder> <tls|plat> <certificate> <key> <log file>
# It serves <folder> to one account (s12345 / ge"heim) on a free port of 127.0.0.1, which it
# prints first. "tls": explicit TLS ("AUTH TLS"), the data connections protected too (PROT P);
# "plat": it knows no TLS and refuses AUTH. Every command that reaches it is written to the
# log file (the password as "PASS ***"), so a test can see what the client sent.
import os
import socket
import ssl
import sys
import threading

map_, soort, cert, sleutel, logpad = sys.argv[1:6]
tls = soort == "tls"
ctx = None
if tls:
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(cert, sleutel)
log = open(logpad, "a", encoding="utf-8")
slot = threading.Lock()


def noteer(regel):
    with slot:
        log.write(regel + "\n")
        log.flush()


class Lijn:
    def __init__(self, sock):
        self.sock = sock
        self.buf = b""

    def lees(self):
        while b"\r\n" not in self.buf:
            try:
                d = self.sock.recv(4096)
            except (OSError, ssl.SSLError):
                return None
            if not d:
                return None
            self.buf += d
        regel, self.buf = self.buf.split(b"\r\n", 1)
        return regel.decode("utf-8", "replace")

    def stuur(self, t):
        self.sock.sendall((t + "\r\n").encode("utf-8"))


def pad_van(cwd, naam):
    p = naam if naam.startswith("/") else cwd.rstrip("/") + "/" + naam
    delen = [d for d in p.split("/") if d not in ("", ".")]
    if ".." in delen:
        return None, None
    return "/" + "/".join(delen), os.path.join(map_, *delen)


def sessie(conn):
    c = Lijn(conn)
    c.stuur("220 proefserver")
    cwd, gebruiker, beschermd, data = "/", None, False, None
    while True:
        regel = c.lees()
        if regel is None:
            break
        cmd, _, arg = regel.partition(" ")
        cmd = cmd.upper()
        noteer("PASS ***" if cmd == "PASS" else regel)
        if cmd == "AUTH":
            if not tls:
                c.stuur("500 AUTH niet bekend")
                continue
            c.stuur("234 AUTH akkoord")
            c.sock = ctx.wrap_socket(c.sock, server_side=True)
        elif cmd == "USER":
            gebruiker = arg
            c.stuur("331 wachtwoord")
        elif cmd == "PASS":
            c.stuur("230 welkom" if (gebruiker == "s12345" and arg == 'ge"heim') else "530 geweigerd")
        elif cmd == "PBSZ":
            c.stuur("200 PBSZ=0")
        elif cmd == "PROT":
            beschermd = arg.upper() == "P"
            c.stuur("200 PROT")
        elif cmd == "PWD":
            c.stuur('257 "%s"' % cwd)
        elif cmd == "CWD":
            v, echt = pad_van(cwd, arg)
            if echt and os.path.isdir(echt):
                cwd = v
                c.stuur("250 ok")
            else:
                c.stuur("550 geen map")
        elif cmd in ("EPSV", "PASV"):
            data = socket.socket()
            data.bind(("127.0.0.1", 0))
            data.listen(1)
            poort = data.getsockname()[1]
            if cmd == "EPSV":
                c.stuur("229 Entering Extended Passive Mode (|||%d|)" % poort)
            else:
                c.stuur("227 Entering Passive Mode (127,0,0,1,%d,%d)" % (poort // 256, poort % 256))
        elif cmd == "TYPE":
            c.stuur("200 type")
        elif cmd == "SIZE":
            _, echt = pad_van(cwd, arg)
            if echt and os.path.isfile(echt):
                c.stuur("213 %d" % os.path.getsize(echt))
            else:
                c.stuur("550 geen bestand")
        elif cmd == "RETR":
            _, echt = pad_van(cwd, arg)
            if not echt or not os.path.isfile(echt) or data is None:
                c.stuur("550 geen bestand")
                continue
            c.stuur("150 daar komt het")
            d, _ = data.accept()
            data.close()
            data = None
            if beschermd:
                d = ctx.wrap_socket(d, server_side=True)
            with open(echt, "rb") as f:
                d.sendall(f.read())
            if beschermd:
                d.settimeout(2)
                try:
                    d = d.unwrap()
                except (OSError, ssl.SSLError, ValueError):
                    pass
            d.close()
            c.stuur("226 klaar")
        elif cmd == "QUIT":
            c.stuur("221 tot ziens")
            break
        else:
            c.stuur("502 niet bekend")
    try:
        conn.close()
    except OSError:
        pass


server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(5)
print(server.getsockname()[1], flush=True)
while True:
    conn, _ = server.accept()
    threading.Thread(target=sessie, args=(conn,), daemon=True).start()
