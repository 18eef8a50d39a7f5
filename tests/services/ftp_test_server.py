#!/usr/bin/env python3
"""A throw-away FTP server for the FTP client's tests, on 127.0.0.1 only.

Usage: ftp_test_server.py --root DIR --port-file FILE --user U --password P [--tls-dir DIR]

Listens on a free loopback port and writes that port to FILE once it accepts connections. With
--tls-dir it makes a self-signed certificate for 127.0.0.1 there (cert.pem, key.pem) and demands
explicit TLS on the control and data channels. Runs until it is terminated.
"""
import argparse
import datetime
import ipaddress
import os
import signal
import sys


def make_certificate(directory):
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec
    from cryptography.x509.oid import NameOID

    key = ec.generate_private_key(ec.SECP256R1())
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")])
    now = datetime.datetime.now(datetime.timezone.utc)
    cert = (x509.CertificateBuilder()
            .subject_name(name).issuer_name(name)
            .public_key(key.public_key())
            .serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(minutes=5))
            .not_valid_after(now + datetime.timedelta(days=1))
            .add_extension(x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]),
                           critical=False)
            .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
            .sign(key, hashes.SHA256()))
    cert_path = os.path.join(directory, "cert.pem")
    key_path = os.path.join(directory, "key.pem")
    with open(key_path, "wb") as f:
        f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                  serialization.NoEncryption()))
    with open(cert_path, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    return cert_path, key_path


def early_handshake_dtp(base):
    # The client starts the data channel's handshake as soon as it connects, before the transfer
    # command; this server's data handler would take that for a hang-up and close.
    class DTP(base):
        def readable(self):
            if getattr(self, "_ssl_accepting", False):
                return True
            return super().readable()
    return DTP


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--tls-dir")
    args = parser.parse_args()

    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
    from pyftpdlib.servers import FTPServer
    import logging
    logging.basicConfig(level=logging.CRITICAL)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    if args.tls_dir:
        handler = TLS_FTPHandler
        handler.certfile, handler.keyfile = make_certificate(args.tls_dir)
        handler.tls_control_required = True
        handler.tls_data_required = True
        handler.dtp_handler = early_handshake_dtp(TLS_DTPHandler)
    else:
        handler = FTPHandler
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0  # answer a refused login at once
    handler.passive_ports = None

    server = FTPServer(("127.0.0.1", 0), handler)
    port = server.socket.getsockname()[1]
    temp = args.port_file + ".tmp"
    with open(temp, "w") as f:
        f.write(str(port))
    os.replace(temp, args.port_file)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    main()
