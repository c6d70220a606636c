#!/bin/sh
# The release step of a program update: Pardex replaces itself only with a file that carries a
# detached Ed25519 signature made with the site's update key (docs/UPDATES.md).
#
#   sign-update.sh keygen PREFIX        makes PREFIX.pem (private key, mode 0600) and PREFIX.pub
#                                       (the public key for the site setting UpdatePublicKey:
#                                       Base64 of its 32 raw bytes)
#   sign-update.sh sign KEY.pem FILE    writes FILE.sig, the 64-byte signature of all of FILE
#   sign-update.sh verify KEY.pub FILE  checks FILE against FILE.sig (exit 0 when it matches)
#
# Needs the openssl program (OpenSSL 3). The private key never leaves the machine that signs.
set -eu

die() {
    echo "sign-update.sh: $*" >&2
    exit 2
}

[ $# -ge 2 ] || die "usage: sign-update.sh keygen PREFIX | sign KEY.pem FILE | verify KEY.pub FILE"
command -v openssl >/dev/null 2>&1 || die "the openssl program is not installed"

case "$1" in
keygen)
    prefix=$2
    [ ! -e "$prefix.pem" ] || die "$prefix.pem exists; a key is never overwritten"
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$prefix.pem")
    # The DER form of an Ed25519 public key ends with its 32 raw bytes.
    openssl pkey -in "$prefix.pem" -pubout -outform DER | tail -c 32 | base64 >"$prefix.pub"
    echo "private key: $prefix.pem (keep it secret)"
    echo "UpdatePublicKey=$(cat "$prefix.pub")"
    ;;
sign)
    [ $# -eq 3 ] || die "usage: sign-update.sh sign KEY.pem FILE"
    [ -f "$3" ] || die "$3 is not a file"
    openssl pkeyutl -sign -rawin -inkey "$2" -in "$3" -out "$3.sig.tmp"
    mv -f "$3.sig.tmp" "$3.sig"
    ;;
verify)
    [ $# -eq 3 ] || die "usage: sign-update.sh verify KEY.pub FILE"
    [ -f "$3.sig" ] || die "$3.sig does not exist"
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    # An Ed25519 SubjectPublicKeyInfo is a fixed 12-byte prefix followed by the raw key.
    { printf '\060\052\060\005\006\003\053\145\160\003\041\000'; base64 -d <"$2"; } >"$tmp/key.der"
    openssl pkeyutl -verify -rawin -pubin -keyform DER -inkey "$tmp/key.der" -in "$3" -sigfile "$3.sig"
    ;;
*)
    die "unknown step \"$1\" (keygen, sign or verify)"
    ;;
esac
