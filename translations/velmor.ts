<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AlbumCommands</name>
    <message>
        <source>Open Wizard Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Wizard Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project as ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to the picture list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::AboutBox</name>
    <message>
        <source>About Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;margin-bottom:2px&apos;&gt;Brenwick Velmor&lt;/h2&gt;&lt;p style=&apos;margin-top:0&apos;&gt;Version %1&lt;/p&gt;&lt;p&gt;Prepares pictures for the web: adjusts them, makes thumbnails,&lt;br&gt;renames files and replaces text in web pages.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License,&lt;br&gt;version 3 or (at your option) any later version.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::AdjustmentDialog</name>
    <message>
        <source>preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apply to current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apply to selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apply to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::AlbumFinishWindow</name>
    <message>
        <source>Making the album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album in %1 is unfinished: %2 pictures written, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CSplashWnd</name>
    <message>
        <source>Brenwick Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures, thumbnails and albums for the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 — starting…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTAddTemplate</name>
    <message>
        <source>Add Template to Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coose folder containing your template</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTBrightness</name>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness &amp; Contrast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTBrowsePreview</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTColorize</name>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTEasyContener</name>
    <message>
        <source>Simple Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTEasyWizFa</name>
    <message>
        <source>Simple Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select pictures source type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from picture list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Source Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Destination Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select gallery destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select HTML template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use large preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>num of rows : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>num of columns : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modern picture markup (sizes, alt text and lazy loading in the pages)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTFindReplace</name>
    <message>
        <source>Replacing text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files could not be read or written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTLibrary</name>
    <message>
        <source>Template Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album Title :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTOptionDialog</name>
    <message>
        <source>Thumbnail Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dest. Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder chosen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination folder :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fix width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fix height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fix prop. to dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpg quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Custom Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filename : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quality : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTRenamerDialog</name>
    <message>
        <source>Renaming files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Renamer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>increment by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no of digits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Random Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps its name: the new name is taken or is no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files get a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the files in &quot;%1&quot; as listed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files keep their names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files renamed back : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files could not be renamed back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTTabWizard</name>
    <message>
        <source>Step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select HTML template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CTTagWizContener</name>
    <message>
        <source>Foto Album</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CWizFAContener</name>
    <message>
        <source>Thumbnail Gallery Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CWizFAFolders</name>
    <message>
        <source>Browse ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source image type, destination folder and HTML files naming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select pictures source type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from picture list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Source Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select gallery destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose destination Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML files naming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make custom name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CWizFALargeHtml</name>
    <message>
        <source>Step 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML options for large images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select HTML template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as thumbnail template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_self</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>named window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window name :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CWizFANavigation</name>
    <message>
        <source>Step 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large pages navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use navigation on large pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make album without navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use text based navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use picture based navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text based navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;previous&quot; text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;next&quot; text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;up&quot; Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture based navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up button (for large images)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a button picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CWizFAPictures</name>
    <message>
        <source>Step 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large images properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use large images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CWizFAPreview</name>
    <message>
        <source>Step 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnails properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CWizFATumbOpt</name>
    <message>
        <source>Step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML display properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select HTML template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>num of rows : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>num of columns : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell spacing :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell padding :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table border :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture aligment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proportional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modern picture markup (sizes, alt text and lazy loading in the pages)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CvantacorApp</name>
    <message>
        <source>Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepares pictures for the web.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start without the splash window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures to add to the picture list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[files...]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::CvantacorDlg</name>
    <message>
        <source>Simple Photo Album Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Based Photo Album Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add P&amp;ictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Project as ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Wizard Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Wizard Settings &amp;as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete Selected Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simple Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table Based Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Based Photo Album Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ag Based Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose Destination Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnails &amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;Renamer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Renamer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find and Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Camera Photos &amp;Upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Photos&apos; &amp;Colour Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail &amp;Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template &amp;Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brenwick Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size : %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pictures could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Date Ta&amp;ken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Credit, Caption and Date Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All, Location Included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Metadata of Written Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading pictures: %1 left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::FileFilter</name>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::ListPictureReader</name>
    <message>
        <source>Reading pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::Messages</name>
    <message>
        <source>Warning !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong type of name declaration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more files may be overwriten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more counters must be selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Name must be filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files renamed : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read or written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be saved. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file ends early or holds malformed data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file is damaged: its lists have different lengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture cannot be made at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is not a single file name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would replace one of the batch&apos;s own pictures: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more file links are broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Destination Folder and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture list is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose destination Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong type declaration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination folder doesn&apos;t exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tag &lt;velmor_fa&gt; found. Select different template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected folder is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture List is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture list is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page name is not a single file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder doesn&apos;t contain any supported format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Error on page,  &apos;&gt;&apos; expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tags found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the template folder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleceted folder must contain template.html or template.htm file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template file must heave .html or .htm extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template file must have &lt;velmor_fa&gt; tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more fieds has not been properly filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template must have at least one element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Html template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image list is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder doesn&apos;t exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the folder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor Project files (*.vws)|*.vws||</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wizard settings file ended early: only the settings stored before its end were loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair is on, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair is off, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen is on, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen is off, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual rotate : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock the folder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one picture was given the same name; each of these files holds the last of them:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An album folder is a link to another place: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cannot be written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pictures or pages could not be read or written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files were not added: Velmor cannot read them as pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A table of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns is more than an album page can hold (at most </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of each)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::NumberEdit</name>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::PictureListModel</name>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::PicturePage</name>
    <message>
        <source>Picture type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fix width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fix height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fix prop. to dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpg quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File naming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make custom name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filename : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also at twice the size for high-density screens (name@2x)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::PicturePanels</name>
    <message>
        <source>Send Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness and Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 90 CW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 90 CCW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to orginal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::QtPrompter</name>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::WizardPage</name>
    <message>
        <source>jpg Files (*.jpg)|*.jpg|gif files (*.gif)|*.gif|png files (*.png)|*.png||</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html Files (*.html)|*.html|htm files (*.htm)|*.htm|php files (*.php)|*.php|php3 files (*.php3)|*.php3|php4 files (*.php4)|*.php4|asp files (*.asp)|*.asp|jsp files (*.jsp)|*.jsp||</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild every picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When unchecked, the pictures of an album already in the destination folder are kept if their source and settings have not changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmor::Workspace</name>
    <message>
        <source>The template library could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
