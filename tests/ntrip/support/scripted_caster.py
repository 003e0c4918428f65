#!/usr/bin/python3
"""A caster that answers every request the one wrong way a test asks for.

Usage: scripted_caster.py ANSWER

Listens on 127.0.0.1 (a free port), prints "listening on PORT" once it takes connections and
"connection N" as each arrives, and answers each request with ANSWER:

  status500   HTTP/1.1 500 Internal Server Error, then closes
  garbage     a line no caster sends, with terminal escapes, NUL and 0xFF in it, then closes
  escapes     HTTP/1.1 503 with terminal escapes in its reason, then closes
  silent      nothing: holds the connection open until the client closes it
  badcrc      ICY 200 OK, then RTCM frames whose CRC fails, ten a second
  close       closes at once, before any answer
  bigtable    a source table of some 200 kB, ENDSOURCETABLE at its end
  escapedtable  a source table whose row holds terminal escapes

It runs until it is killed.
"""

import socket
import sys
import threading
import time

ANSWER = sys.argv[1]

# The first frame of data/rtcm/gpsd-rtcm3.log (message 1029, a text), its last CRC byte changed.
FRAME_1029 = bytes.fromhex("d300274050170084736e151e5554462d3820d0bfd180d0bed0b2d0b5d180d0bad0b0"
                           "2077c3b672746572eda33b")
BAD_FRAME = FRAME_1029[:-1] + bytes([FRAME_1029[-1] ^ 0xFF])
ROW = (b"STR;MOUNT%06d;Tampere;RTCM 3.2;1005(10),1077(1);2;GPS;NONE;FIN;61.50;23.76;0;0;"
       b"sNTRIP;none;B;N;9600;\r\n")


def read_request(connection):
    request = b""
    connection.settimeout(5)
    try:
        while b"\r\n\r\n" not in request and len(request) < 65536:
            block = connection.recv(4096)
            if not block:
                break
            request += block
    except OSError:
        pass
    connection.settimeout(None)


def serve(connection):
    with connection:
        if ANSWER == "close":
            return
        read_request(connection)
        try:
            if ANSWER == "status500":
                connection.sendall(b"HTTP/1.1 500 Internal Server Error\r\n\r\n")
            elif ANSWER == "garbage":
                connection.sendall(b"\x1b]0;owned\x07GARBAGE\x00\xff\x1b[2J\r\n\r\n")
            elif ANSWER == "escapes":
                connection.sendall(b"HTTP/1.1 503 Busy\x1b[2J\x07 \x9b31m\r\n\r\n")
            elif ANSWER == "silent":
                while connection.recv(4096):
                    pass
            elif ANSWER == "badcrc":
                connection.sendall(b"ICY 200 OK\r\n")
                while True:
                    connection.sendall(BAD_FRAME)
                    time.sleep(0.1)
            elif ANSWER == "escapedtable":
                connection.sendall(b"SOURCETABLE 200 OK\r\nContent-Type: text/plain\r\n\r\n")
                connection.sendall(b"STR;\x1b[2Jowned\x07;x;RTCM 3.2;1005;2;GPS;NONE;FIN\x9b2J;61.50;"
                                   b"23.76;0;0;sNTRIP;none;B;N;9600;\r\nENDSOURCETABLE\r\n")
            elif ANSWER == "bigtable":
                connection.sendall(b"SOURCETABLE 200 OK\r\nContent-Type: text/plain\r\n\r\n")
                connection.sendall(b"".join(ROW % i for i in range(2000)) + b"ENDSOURCETABLE\r\n")
        except OSError:
            pass


def main():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print("listening on %d" % listener.getsockname()[1], flush=True)
    count = 0
    while True:
        connection, _ = listener.accept()
        count += 1
        print("connection %d" % count, flush=True)
        threading.Thread(target=serve, args=(connection,), daemon=True).start()


if __name__ == "__main__":
    main()
