"""Where generators read their manifests and write their files."""
import json
import sys
from pathlib import Path

ART = Path(__file__).parent


def write(name, content):
    """Writes text or bytes under the OUT_DIR of the command line."""
    target = Path(sys.argv[1], name)
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(content if isinstance(content, bytes) else content.encode())


def write_images(pictures):
    """Takes (name, Picture) pairs; the game asks for each as NAME.png."""
    seen = set()
    for name, picture in pictures:
        if name in seen:
            sys.exit(f'the image "{name}" is drawn twice')
        seen.add(name)
        write(f"images/{name}.svg", picture.text())


def read_table(name):
    """The rows of a written or a generated table."""
    written = ART.parents[1] / f"res/properties/{name}.json"
    return json.loads((written if written.exists() else Path(sys.argv[1], f"properties/{name}.json")).read_bytes())


def read_manifest(file, parse):
    """Yields parse(*words) for each line that is neither blank nor a # comment; a bad line ends the run."""
    for number, text in enumerate(Path(file).read_text().splitlines(), 1):
        if text.strip() and not text.startswith("# "):
            try:
                yield parse(*text.split())
            except (KeyError, TypeError, ValueError) as error:
                sys.exit(f"{file}:{number}: {error!r} in: {text}")
