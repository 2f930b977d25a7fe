#!/usr/bin/env python3
"""Instruction counts (valgrind's callgrind) of the tagged value stream and the XML reader.

Timings on a shared machine wander; instruction counts do not. For the stream it prints what one
encode and one decode of the benchmark's record cost, and how much of that is the conversion of
the record's doubles to and from their stored text, which the format demands of any encoder and
decoder. For the XML reader it prints one parse of the benchmark's document, split by the code
that ran it: Xerces-C, the system's reader and handler, and the C and C++ libraries (allocation,
copies) beneath them.

    python3 bench/instruction_counts.py build/bench

valgrind comes with `scripts/install-deps.sh --bench`.
"""
import os
import re
import subprocess
import sys
import tempfile


def callgrind(args, out, toggle=None):
    command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out]
    if toggle:
        command.append("--toggle-collect=" + toggle)
    command += args + ["--benchmark_repetitions=1", "--benchmark_min_time=0.001",
                       "--benchmark_enable_random_interleaving=false"]
    # Bound at start, so that no call pays for the dynamic linker's lazy binding.
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                   env=dict(os.environ, LD_BIND_NOW="1"))


def annotate(out, *options):
    return subprocess.run(["callgrind_annotate", *options, out], capture_output=True, text=True,
                          check=True).stdout


LINE = re.compile(r"^\s*([\d,]+)\s+\(\s*[\d.]+%\)\s+(\S.*)$")


def costs(out, inclusive):
    """{function text: instructions} from callgrind_annotate."""
    result = {}
    for line in annotate(out, "--inclusive=" + ("yes" if inclusive else "no"), "--threshold=100").splitlines():
        m = LINE.match(line)
        if m:
            result[m.group(2)] = int(m.group(1).replace(",", ""))
    return result


def total(out):
    return costs(out, True).get("PROGRAM TOTALS", 0)


def calls_of(out, function):
    """How often `function` was called, from the callers' tree."""
    lines = annotate(out, "--tree=caller", "--threshold=100").splitlines()
    for i, line in enumerate(lines):
        if "* " in line and function in line:
            count = 0
            for previous in reversed(lines[:i]):
                m = re.search(r"<.*\((\d+)x\)", previous)
                if not m:
                    break
                count += int(m.group(1))
            return count
    return 0


def inclusive_of(out, function):
    return sum(v for k, v in costs(out, True).items() if function in k)


def stream(build, folder):
    program = os.path.join(build, "bench", "tagstream_bench")
    enc, dec = (os.path.join(folder, n) for n in ("enc", "dec"))
    callgrind([program, "--benchmark_filter=^BM_TagEncode/"], enc, "tagstream_bench::Record::WriteValues*")
    callgrind([program, "--benchmark_filter=^BM_TagDecode/"], dec, "tagstream_bench::Record::ReadValues*")
    encodes = calls_of(enc, "Record::WriteValues")
    decodes = calls_of(dec, "Record::ReadValues")
    if not encodes or not decodes:
        sys.exit("no calls counted")
    encode = total(enc) / encodes
    decode = total(dec) / decodes
    to_text = inclusive_of(enc, "_ZTTagDoubleToText") / encodes
    from_text = inclusive_of(dec, "_ZTTagTextToDouble") / decodes
    # memcpy copies with one "rep movsb": set against it, instructions say nothing; the time
    # ratios of tagstream_bench do that.
    print(f"Tagged stream, one record of 300 members, 100 of them doubles (instructions; {encodes} encodes, "
          f"{decodes} decodes):")
    print(f"  encode                 {encode:9.0f}")
    print(f"    doubles to text      {to_text:9.0f}  {100 * to_text / encode:3.0f}%  ({to_text / 100:.0f} a double)")
    print(f"    everything else      {encode - to_text:9.0f}  {100 * (encode - to_text) / encode:3.0f}%  "
          f"({(encode - to_text) / 300:.0f} a member)")
    print(f"  decode                 {decode:9.0f}")
    print(f"    text to doubles      {from_text:9.0f}  {100 * from_text / decode:3.0f}%  ({from_text / 100:.0f} a double)")
    print(f"    everything else      {decode - from_text:9.0f}  {100 * (decode - from_text) / decode:3.0f}%  "
          f"({(decode - from_text) / 300:.0f} a member)")


def by_object(out):
    """Self instructions summed by the object file that ran them."""
    result = {}
    for name, value in costs(out, False).items():
        m = re.search(r"\[([^\]]+)\]\s*$", name)
        if not m:
            continue
        base = os.path.basename(m.group(1))
        kind = ("Xerces-C" if "xerces" in base else "C library" if base.startswith("libc.") else
                "C++ library" if "stdc++" in base else "the system" if base == "xml_bench" else "other")
        result[kind] = result.get(kind, 0) + value
    return result


def xml(build, folder):
    program = os.path.join(build, "bench", "xml_bench")
    runs = {}
    for bench, toggle in (("BM_BareXerces", "xercesc_*::SAX2XMLReaderImpl::parse*"),
                          ("BM_SystemReader", "ZTXmlParser::ParseMemo*"),
                          ("BM_SystemReaderWide", "ZTXmlParser::ParseMemo*")):
        out = os.path.join(folder, bench)
        callgrind([program, "--benchmark_filter=^" + bench + "/"], out, toggle)
        function = "SAX2XMLReaderImpl::parse" if bench == "BM_BareXerces" else "ZTXmlParser::ParseMemo"
        parses = calls_of(out, function) or 1
        runs[bench] = ({k: v / parses for k, v in by_object(out).items()}, total(out) / parses)
    bare = runs["BM_BareXerces"][1]
    print("XML, one parse of the document (millions of instructions):")
    for bench, label in (("BM_BareXerces", "bare Xerces-C SAX2, empty handler"),
                         ("BM_SystemReaderWide", "system reader, UTF-16 handler"),
                         ("BM_SystemReader", "system reader, 8-bit handler")):
        parts, whole = runs[bench]
        print(f"  {label}: {whole / 1e6:8.1f}  = {whole / bare:5.2f}x bare")
        for kind in ("Xerces-C", "the system", "C library", "C++ library", "other"):
            if parts.get(kind):
                print(f"    {kind:12s} {parts[kind] / 1e6:8.1f}")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: instruction_counts.py BUILD_DIR (a Release build with -DVESK_BENCH=ON)")
    with tempfile.TemporaryDirectory(prefix="vesk-callgrind-") as folder:
        stream(sys.argv[1], folder)
        xml(sys.argv[1], folder)


if __name__ == "__main__":
    main()
